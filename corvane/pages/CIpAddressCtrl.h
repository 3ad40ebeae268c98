// The address control: four octet fields separated by dots; any edit of a field reports changed().
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

class QLineEdit;

namespace corvane {

class CIpAddressCtrl : public QWidget {
    Q_OBJECT

public:
    explicit CIpAddressCtrl(QWidget* parent = nullptr);

    // First octet in the most significant byte; an empty field counts as 0.
    std::uint32_t address() const;
    void setAddress(std::uint32_t address);
    QLineEdit* field(int index) const { return fields_.at(static_cast<std::size_t>(index)); }

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutFields();
    std::array<QLineEdit*, 4> fields_{};
};

} // namespace corvane
