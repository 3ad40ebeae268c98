// What a screen reader hears: the accessibility tree of a window, walked from the window's own
// interface, checked against what the window shows.
#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

namespace testsupport {

// A mnemonic text as shown: "&&" is one "&", a single "&" marks the next letter.
inline QString withoutMnemonics(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// Whether a control shows a text of its own (which may be empty).
inline bool showsText(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QGroupBox*>(w);
}

// The text a control shows of its own; empty for controls that show none.
inline QString shownText(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
            QTextDocument doc;
            doc.setHtml(l->text());
            return doc.toPlainText();
        }
        // A label marks a letter only when it names a field.
        return l->buddy() ? withoutMnemonics(l->text()) : l->text();
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return withoutMnemonics(b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return withoutMnemonics(g->title());
    return {};
}

inline bool isField(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           w->metaObject()->indexOfSignal("changed()") >= 0;
}

inline QString nameOf(QAccessibleInterface* iface) {
    return iface->text(QAccessible::Name);
}

// The name the tree gives a widget.
inline QString nameOf(QWidget* w) {
    return nameOf(QAccessible::queryAccessibleInterface(w));
}

inline QString describe(const QWidget* w) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// Calls `visit` with every shown node of the tree under `root` (the root's included), each
// with the widget it stands for (nullptr for parts of a widget, such as list items).
template <class Visit>
void forEachShown(QWidget* root, Visit&& visit) {
    auto walk = [&](auto&& self, QAccessibleInterface* iface) -> void {
        if (!iface || iface->state().invisible)
            return;
        visit(iface, qobject_cast<QWidget*>(iface->object()));
        for (int i = 0; i < iface->childCount(); ++i)
            self(self, iface->child(i));
    };
    walk(walk, QAccessible::queryAccessibleInterface(root));
}

// Every shown node of the tree under `root` whose name is not what the screen shows there: a
// control showing a text is named by that text; a field named by a label is named by the
// label's text, and that label is shown. Each disagreement is one line; none is an empty list.
inline QStringList nameDisagreements(QWidget* root, int* checked = nullptr) {
    QStringList found;
    int count = 0;
    forEachShown(root, [&](QAccessibleInterface* iface, QWidget* w) {
        if (!w || w == root)
            return;
        if (showsText(w)) {
            const QString shown = shownText(w);
            ++count;
            if (nameOf(iface) != shown)
                found << QStringLiteral("%1 is named \"%2\" but shows \"%3\"")
                             .arg(describe(w), nameOf(iface), shown);
            return;
        }
        if (!isField(w) && !qobject_cast<QComboBox*>(w))
            return;
        const auto labels = iface->relations(QAccessible::Label);
        if (labels.isEmpty())
            return;
        ++count;
        QAccessibleInterface* label = labels.first().first;
        auto* labelWidget = qobject_cast<QWidget*>(label->object());
        if (label->state().invisible)
            found << QStringLiteral("%1 is named by the hidden %2")
                         .arg(describe(w), describe(labelWidget));
        // A combo box is named by its current text, and labelled by the relation.
        else if (!qobject_cast<QComboBox*>(w) && nameOf(iface) != shownText(labelWidget))
            found << QStringLiteral("%1 is named \"%2\" but its label shows \"%3\"")
                         .arg(describe(w), nameOf(iface), shownText(labelWidget));
    });
    if (checked)
        *checked = count;
    return found;
}

// Every shown control with an id under `root` that shows no text of its own and that the tree
// neither names nor labels.
inline QStringList unnamedControls(QWidget* root) {
    QStringList found;
    forEachShown(root, [&](QAccessibleInterface* iface, QWidget* w) {
        if (w && w != root && w->property("controlId").isValid() && !showsText(w) &&
            nameOf(iface).trimmed().isEmpty() && iface->relations(QAccessible::Label).isEmpty())
            found << describe(w);
    });
    return found;
}

// Every name the tree under `root` gives a shown node.
inline QStringList shownNames(QWidget* root) {
    QStringList names;
    forEachShown(root, [&](QAccessibleInterface* iface, QWidget*) { names << nameOf(iface); });
    return names;
}

// Listens the way a screen reader does while the program runs: every few milliseconds, and
// from inside modal dialogs too, it walks the tree of every shown window, keeping each name
// heard and each disagreement with the screen.
class TreeSampler {
public:
    TreeSampler() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { sample(); });
        timer_.start(5);
    }
    void sample() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            for (const QString& line : nameDisagreements(window))
                if (!disagreements.contains(line))
                    disagreements << line;
            for (const QString& name : shownNames(window))
                if (!heard.contains(name))
                    heard << name;
            for (const QString& control : unnamedControls(window))
                if (!unnamed.contains(control))
                    unnamed << control;
        }
    }
    // Whether some name heard starts with `start`.
    bool heardStartOf(const QString& start) const {
        for (const QString& name : heard)
            if (name.startsWith(start))
                return true;
        return false;
    }

    QStringList disagreements;
    QStringList heard;
    QStringList unnamed;

private:
    QTimer timer_;
};

} // namespace testsupport
