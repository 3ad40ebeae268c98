// The "Show" boxes beside the Authentication page's masked keys: off at first, unmasking their
// key while ticked, there only with their key, and off again once the page is left.
#include "WalkFixture.h"
#include "corvane/texts/Texts.h"
#include "tests/support/AccessibleTree.h"

#include <QCheckBox>

using namespace corvane;
using namespace corvane::test;

namespace {

class ShowKeyTest : public WalkFixture {
protected:
    QCheckBox* box(int id) { return auth().control<QCheckBox>(id); }
    QLineEdit* field(int id) { return auth().control<QLineEdit>(id); }
};

struct Key {
    const char* name;
    int authenticationButton; // the authentication that shows the key
    int cipherButton;         // ... with this cipher; 0 for the one it brings
    int field;
    int box;
};

const Key kKeys[] = {
    {"WEP key", CAuth_Security::IdSharedKey, CAuth_Security::IdWep, CAuth_Security::IdWepKey,
     CAuth_Security::IdShowWepKey},
    {"PSK key", CAuth_Security::IdWpa2Psk, 0, CAuth_Security::IdPskKey,
     CAuth_Security::IdShowPskKey},
    {"EAP password", CAuth_Security::IdWpa2, 0, CAuth_Security::IdEapPassword,
     CAuth_Security::IdShowEapPassword},
};

} // namespace

TEST_F(ShowKeyTest, EachMaskedKeyHasAShowBoxThatFitsBesideIt) {
    hub->showPage(PageCode::Authentication);
    ASSERT_TRUE(auth().isVisible());
    for (const Key& k : kKeys) {
        SCOPED_TRACE(k.name);
        QCheckBox* show = box(k.box);
        ASSERT_NE(show, nullptr);
        EXPECT_EQ(show->text(), text(Text::ShowKey));
        EXPECT_EQ(testsupport::nameOf(show), show->text());
        EXPECT_EQ(show->accessibleDescription(), testsupport::nameOf(field(k.field)));
        EXPECT_FALSE(show->isChecked());
        // Beside the field, on the page, with its whole text.
        const QRect f = field(k.field)->geometry();
        const QRect b = show->geometry();
        EXPECT_GT(b.left(), f.right());
        EXPECT_EQ(b.top(), f.top());
        EXPECT_LE(b.right(), auth().client()->width());
        EXPECT_LE(show->sizeHint().width(), b.width());
    }
}

TEST_F(ShowKeyTest, TickingUnmasksItsKeyOnlyAndLeavingThePageMasksItAgain) {
    connectTo(31);
    click(main(), MenuId::Authentication);
    ASSERT_TRUE(auth().isVisible());
    for (const Key& k : kKeys) {
        SCOPED_TRACE(k.name);
        click(auth(), k.authenticationButton);
        if (k.cipherButton != 0)
            click(auth(), k.cipherButton);
        ASSERT_TRUE(field(k.field)->isVisible());
        ASSERT_TRUE(field(k.field)->isEnabled());
        QCheckBox* show = box(k.box);
        ASSERT_NE(show, nullptr);
        // The box is there with its key only.
        for (const Key& other : kKeys)
            EXPECT_EQ(box(other.box)->isVisible(), field(other.field)->isVisible()) << other.name;
        EXPECT_EQ(field(k.field)->echoMode(), QLineEdit::Password);

        show->click();
        EXPECT_EQ(field(k.field)->echoMode(), QLineEdit::Normal);
        for (const Key& other : kKeys)
            if (other.field != k.field) {
                EXPECT_EQ(field(other.field)->echoMode(), QLineEdit::Password) << other.name;
            }
        show->click();
        EXPECT_EQ(field(k.field)->echoMode(), QLineEdit::Password);

        // Ticked when the page is left: masked and off again when it comes back. The page is
        // left only with keys the settings check takes.
        type(auth(), k.field, QStringLiteral("abcde"));
        type(auth(), CAuth_Security::IdEapId, QStringLiteral("user"));
        show->click();
        ASSERT_EQ(field(k.field)->echoMode(), QLineEdit::Normal);
        click(main(), MenuId::System);
        ASSERT_FALSE(auth().isVisible()) << notice().text().toStdString();
        click(main(), MenuId::Authentication);
        ASSERT_TRUE(auth().isVisible());
        click(auth(), k.authenticationButton);
        if (k.cipherButton != 0)
            click(auth(), k.cipherButton);
        EXPECT_FALSE(show->isChecked());
        EXPECT_EQ(field(k.field)->echoMode(), QLineEdit::Password);
    }
}
