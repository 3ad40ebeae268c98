// The IPv4 address control both programs use: four octet fields separated by dots; any edit of a
// field reports changed(). Typing follows the platform's address control: a full field moves on to
// the next one and selects it, a dot or space moves on from a field that holds something, Backspace
// in an empty field goes back, and a whole address can be pasted into any field.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

class QLineEdit;
class QKeyEvent;

namespace dlg {

class CIpAddressCtrl : public QWidget {
    Q_OBJECT

public:
    explicit CIpAddressCtrl(QWidget* parent = nullptr);

    // First octet in the most significant byte; an empty field counts as 0.
    std::uint32_t address() const;
    void setAddress(std::uint32_t address);
    // The address as "a.b.c.d".
    QString text() const;
    // Takes a whole address as setAddress does; anything else clears the control to 0.0.0.0 and
    // returns false.
    bool setText(const QString& address);
    QLineEdit* field(int index) const { return fields_.at(static_cast<std::size_t>(index)); }

    // "a.b.c.d" with 0-255 each, surrounding white space allowed; anything else is nullopt.
    static std::optional<std::uint32_t> parseAddressText(const QString& text);
    // Takes a whole address into the four fields; anything else is refused and changes nothing.
    bool pasteAddress(const QString& text);

    // The fields' accessible names: `pattern` with %1 for the field's number (1 to 4).
    void setFieldNames(const QString& pattern);

    QSize sizeHint() const override;

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int indexOf(const QObject* object) const;
    bool fieldKeyPress(int index, QKeyEvent* key);
    void typeDigit(int index, QChar digit);
    void moveTo(int index, bool selectAll, bool cursorAtEnd);
    void normalise(int index);
    void showContextMenu(int index, const QPoint& globalPos);
    void layoutFields();
    int dotWidth() const;
    QRectF dotRect(int gap) const;

    std::array<QLineEdit*, 4> fields_{};
    // The field's text was put there from outside (start, setAddress, focus arriving) and not
    // typed since: a digit typed into its "0" replaces it wherever the cursor stands.
    std::array<bool, 4> fresh_{true, true, true, true};
    // The field the control just moved to by itself: a dot typed next is swallowed, because
    // the user typed it to end the full field before.
    int advancedTo_ = -1;
};

} // namespace dlg
