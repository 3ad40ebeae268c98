// The IP address field: four octet fields that report a change of any of them.
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;

namespace halvery {
namespace ui {

class CIpAddressCtrl : public QWidget {
    Q_OBJECT

public:
    explicit CIpAddressCtrl(QWidget* parent = nullptr);

    // "a.b.c.d"; an empty field counts as 0.
    QString text() const;
    // Takes a dotted address; parts that are missing or not numbers leave their field empty.
    void setText(const QString& address);
    QLineEdit* octet(int i) const { return octets_[i]; }

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* octets_[4];
};

} // namespace ui
} // namespace halvery
