/*
 * Edits a module's authentication, cipher, EAP method and keys. authentication and eapMode hold
 * the chosen button's position in their rows, cryptograph holds a cipher value, and
 * refreshAuthenticationPage turns the three into enabled, shown and checked controls. Click
 * handlers change the members, cipherAfter keeps the cipher in step with a new authentication, and
 * text handlers copy typed keys back. loadRecord and loadFields fill the members from a module
 * record or from settings; applyTo and saveFields write them back. onUpdate checks the input and
 * starts a write that ends in writeDone, and onSave writes the settings text to a chosen file.
 */
#include "corvane/pages/CAuth_Security.h"

#include "corvane/pages/FileChooser.h"
#include "corvane/texts/Texts.h"
#include "dialog/io/UserFile.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QShowEvent>

namespace corvane {

namespace {

constexpr int kStatic = -1;
// The masked keys' width, and their "Show" boxes beside them.
constexpr int kKeyWidth = 220;
constexpr int kShowGap = 8;
constexpr int kShowWidth = 92;
// Authentication value i checks kAuthenticationIds[i], so this order has to match the order of the
// authentication values.
constexpr int kAuthenticationIds[] = {CAuth_Security::IdOpenSystem, CAuth_Security::IdSharedKey,
                                      CAuth_Security::IdWpaPsk,     CAuth_Security::IdWpa2Psk,
                                      CAuth_Security::IdWpa,        CAuth_Security::IdWpa2};
constexpr int kCipherIds[] = {CAuth_Security::IdNone, CAuth_Security::IdWep, CAuth_Security::IdTkip,
                              CAuth_Security::IdAes, CAuth_Security::IdAesTkip};
// The same holds for eapMode. Value 2 is EAP-TLS, whose password label reads "Certification
// Password".
constexpr int kEapIds[] = {CAuth_Security::IdPeap, CAuth_Security::IdTtls, CAuth_Security::IdTls,
                           CAuth_Security::IdLeap, CAuth_Security::IdFast};

// The two WEP cipher values, which share a single button on the page.
bool isWep(int cipher) {
    return cipher == CAuth_Security::Wep64 || cipher == CAuth_Security::Wep128;
}

// The show box `box` appears, disappears and is enabled with the field it sits beside.
class FollowField : public QObject {
public:
    // Parented to the field, so the filter goes when the field goes. The box takes the field's
    // current visibility and enabled state here, and follows later changes through eventFilter.
    FollowField(QWidget* field, QWidget* box) : QObject(field), box_(box) {
        box_->setVisible(!field->isHidden());
        box_->setEnabled(field->isEnabled());
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // ShowToParent and HideToParent mark explicit show and hide calls on the field, and
        // isHidden reports that explicit state, so the box follows showControl. Returning false
        // lets the field handle every event as before.
        const auto* field = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            box_->setVisible(!field->isHidden());
            break;
        case QEvent::EnabledChange:
            box_->setEnabled(field->isEnabled());
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QWidget> box_;
};

// The button of a cipher value (WEP64 and WEP128 share one).
int cipherButton(int cipher) {
    switch (cipher) {
    case CAuth_Security::Wep64:
    case CAuth_Security::Wep128:
        return CAuth_Security::IdWep;
    case CAuth_Security::Tkip:
        return CAuth_Security::IdTkip;
    case CAuth_Security::Aes:
        return CAuth_Security::IdAes;
    case CAuth_Security::AesTkip:
        return CAuth_Security::IdAesTkip;
    default:
        return CAuth_Security::IdNone;
    }
}

// The cipher a choice of authentication leads to from the current one.
int cipherAfter(int authentication, int cipher) {
    using A = CAuth_Security;
    const bool none = cipher == A::None;
    switch (authentication) {
    case A::OpenSystem:
        return cipher == A::Tkip || cipher == A::Aes ? A::None : cipher;
    case A::SharedKey:
        return none || cipher == A::Tkip || cipher == A::Aes ? A::Wep128 : cipher;
    case A::WpaPsk:
    case A::Wpa2Psk:
        return none || isWep(cipher) ? A::Tkip : cipher;
    case A::Wpa:
        return none || isWep(cipher) || cipher == A::Aes ? A::Tkip : cipher;
    case A::Wpa2:
        return none || isWep(cipher) || cipher == A::Tkip ? A::Aes : cipher;
    default:
        return cipher;
    }
}

} // namespace

CAuth_Security::CAuth_Security(const HubServices& services, QWidget* parent)
    : CConfigPage(kTemplateId, services, parent), chooseSaveFile(&CAuth_Security::askSaveFileName) {
    setAccessibleName(tr("Authentication"));
    const int labelX = 24;
    const int col[] = {170, 290, 410};

    addLabel(kStatic, tr("Authentication"), {labelX, 20, 140, 24});
    const QString authTexts[] = {tr("Open System"), tr("Shared Key"), tr("WPA-PSK"),
                                 tr("WPA2-PSK"),    tr("WPA"),        tr("WPA2")};
    // Two rows of three: button i goes to column i % 3 and row i / 3, so WPA (i = 4) lands at x
    // 290, y 46.
    for (int i = 0; i < 6; ++i)
        addControl<QRadioButton>(kAuthenticationIds[i], authTexts[i],
                                 {col[i % 3], 20 + (i / 3) * 26, 120, 24});

    addLabel(kStatic, tr("Cryptograph"), {labelX, 82, 140, 24});
    const QString cipherTexts[] = {tr("NONE"), tr("WEP64/128"), tr("TKIP"), tr("AES"),
                                   tr("AES + TKIP")};
    for (int i = 0; i < 5; ++i) {
        auto* radio = addControl<QRadioButton>(kCipherIds[i], cipherTexts[i],
                                               {col[i % 3], 82 + (i / 3) * 26, 120, 24});
        // Each cipher button stands alone; the handlers clear the rest of the row.
        radio->setAutoExclusive(false);
    }

    addLabel(IdEapLabel, tr("EAP"), {labelX, 144, 140, 24});
    const QString eapTexts[] = {tr("EAP-PEAP"), tr("EAP-TTLS"), tr("EAP-TLS"), tr("EAP-LEAP"),
                                tr("EAP-FAST")};
    for (int i = 0; i < 5; ++i) {
        auto* radio = addControl<QRadioButton>(kEapIds[i], eapTexts[i],
                                               {col[i % 3], 144 + (i / 3) * 26, 120, 24});
        // In Qt, radio buttons with one parent form one auto-exclusive group. Turning exclusivity
        // off for the cipher and EAP rows leaves the six authentication buttons as the only such
        // group.
        radio->setAutoExclusive(false);
    }

    // The WEP and PSK keys share one place; the combination decides which one shows.
    // The masked keys leave room for their "Show" boxes.
    addLabel(IdWepLabel, tr("WEP Key"), {labelX, 214, 200, 26});
    // A disabled WEP key is drawn on a grey background.
    auto* wep = addTextEdit(IdWepKey, {230, 214, kKeyWidth, 26}, kWepChars, tr("WEP Key"));
    wep->setStyleSheet(QStringLiteral("QLineEdit:disabled { background: rgb(192, 192, 192); }"));
    // The PSK label and key take the same rectangle as the WEP pair; refreshAuthenticationPage
    // shows only one pair at a time.
    addLabel(IdPskLabel, tr("PSK Key"), {labelX, 214, 200, 26});
    addTextEdit(IdPskKey, {230, 214, kKeyWidth, 26}, kPskChars, tr("PSK Key"));
    // Three more WEP key fields are made tiny and hidden; no call on this page shows them.
    for (int id : {IdWepKey2, IdWepKey3, IdWepKey4})
        addTextEdit(id, {230, 400, 10, 10}, kWepChars, tr("WEP Key"))->hide();
    addLabel(IdEapIdLabel, tr("Authentication ID"), {labelX, 256, 200, 26});
    addTextEdit(IdEapId, {230, 256, 300, 26}, kEapChars, tr("Authentication ID"));
    addLabel(IdEapPasswordLabel, tr("Authentication Password"), {labelX, 296, 200, 26});
    addTextEdit(IdEapPassword, {230, 296, kKeyWidth, 26}, kEapChars, tr("Authentication Password"));
    // The keys and the EAP password are secrets: typed and shown masked, like the login's.
    for (int id : {IdWepKey, IdPskKey, IdEapPassword})
        if (auto* edit = control<QLineEdit>(id))
            edit->setEchoMode(QLineEdit::Password);

    addControl<QPushButton>(IdSave, tr("Save"), {160, 356, 120, 32});
    addControl<QPushButton>(IdBack, tr("Back"), {290, 356, 120, 32});
    addControl<QPushButton>(IdUpdate, tr("Update"), {420, 356, 120, 32});

    // The opening state until the first refresh: WEP key disabled, PSK and EAP fields hidden.
    enableControl(IdWepKey, false);
    for (int id : {IdPskLabel, IdPskKey, IdEapIdLabel, IdEapId, IdEapPasswordLabel, IdEapPassword})
        showControl(id, false);
    // After the fields' first state, which the boxes take over.
    addShowBox(IdShowWepKey, IdWepKey);
    addShowBox(IdShowPskKey, IdPskKey);
    addShowBox(IdShowEapPassword, IdEapPassword);
    wireMessageTable();
    // loadControls puts the members into the fields; the dependent enabling and showing wait for
    // the first show the program asks for.
    loadControls();
}

MessageTable CAuth_Security::messageTable() const {
    using A = CAuth_Security;
    static const MessageEntry table[] = {
        onControl(IdOpenSystem, Notify::Clicked, &A::onOpenSystem),
        onControl(IdSharedKey, Notify::Clicked, &A::onSharedKey),
        onControl(IdWpaPsk, Notify::Clicked, &A::onWpaPsk),
        onControl(IdWpa2Psk, Notify::Clicked, &A::onWpa2Psk),
        onControl(IdWpa, Notify::Clicked, &A::onWpa),
        onControl(IdWpa2, Notify::Clicked, &A::onWpa2),
        onControl(IdNone, Notify::Clicked, &A::onNone),
        onControl(IdWep, Notify::Clicked, &A::onWep),
        onControl(IdTkip, Notify::Clicked, &A::onTkip),
        onControl(IdAes, Notify::Clicked, &A::onAes),
        onControl(IdAesTkip, Notify::Clicked, &A::onAesTkip),
        onControl(IdPeap, Notify::Clicked, &A::onPeap),
        onControl(IdTtls, Notify::Clicked, &A::onTtls),
        onControl(IdTls, Notify::Clicked, &A::onTls),
        onControl(IdLeap, Notify::Clicked, &A::onLeap),
        onControl(IdFast, Notify::Clicked, &A::onFast),
        onControl(IdWepKey, Notify::Changed, &A::onWepKey),
        onControl(IdPskKey, Notify::Changed, &A::onPskKey),
        onControl(IdEapId, Notify::Changed, &A::onEapId),
        onControl(IdEapPassword, Notify::Changed, &A::onEapPassword),
        onControl(IdUpdate, Notify::Clicked, &A::onUpdate),
        onControl(IdBack, Notify::Clicked, &A::onBack),
        onControl(IdSave, Notify::Clicked, &A::onSave),
    };
    return table;
}

// Spontaneous shows come from the window system, such as restoring a minimised window. Only shows
// the program asks for run the refresh again.
void CAuth_Security::showEvent(QShowEvent* event) {
    CConfigPage::showEvent(event);
    if (!event->spontaneous())
        refreshAuthenticationPage();
}

void CAuth_Security::addShowBox(int id, int fieldId) {
    auto* field = control<QLineEdit>(fieldId);
    if (!field)
        return;
    const QRect at = field->geometry();
    auto* box = addControl<QCheckBox>(
        id, text(Text::ShowKey), {at.right() + 1 + kShowGap, at.top(), kShowWidth, at.height()});
    describeShowBox(id, fieldId);
    field->installEventFilter(new FollowField(field, box));
    // Ticking the box unmasks the field; unticking it masks the field again.
    connect(box, &QCheckBox::toggled, field, [field](bool shown) {
        field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
}

void CAuth_Security::describeShowBox(int id, int fieldId) {
    // Three boxes read "Show": each says which key it shows, by the name the field is heard by.
    QWidget* box = control(id);
    QWidget* field = control(fieldId);
    if (!box || !field)
        return;
    // The box takes the field's accessible name as its description. Without an accessible
    // interface, the box is left as it is.
    if (QAccessibleInterface* named = QAccessible::queryAccessibleInterface(field))
        box->setAccessibleDescription(named->text(QAccessible::Name));
}

void CAuth_Security::hideEvent(QHideEvent* event) {
    // Unticking every box on hide leaves each key masked when the page comes back.
    for (int id : {IdShowWepKey, IdShowPskKey, IdShowEapPassword})
        setChecked(id, false);
    CConfigPage::hideEvent(event);
}

void CAuth_Security::loadControls() {
    // loading_ is true while the fields are filled and returns to its earlier value on the way
    // out.
    const QScopedValueRollback guard(loading_, true);
    showText(IdWepKey, fromField(wepKey));
    showText(IdPskKey, fromField(pskKey));
    showText(IdEapId, fromField(eapId));
    showText(IdEapPassword, fromField(eapPassword));
    // Only the authentication buttons are checked here; the cipher and EAP buttons wait for
    // refreshAuthenticationPage.
    for (int i = 0; i < 6; ++i)
        setChecked(kAuthenticationIds[i], i == authentication);
}

// Replaces every member, eapMode included, and brings the controls up to date at once.
void CAuth_Security::loadRecord(const ModuleConfig& record) {
    authentication = record.authentication;
    cryptograph = record.cryptograph;
    eapMode = record.eapMode;
    wepKey = record.wepKey;
    pskKey = record.pskKey;
    eapId = record.eapId;
    eapPassword = record.eapPassword;
    loadControls();
    refreshAuthenticationPage();
}

// Copies into the members only: no control changes, and eapMode keeps its value.
void CAuth_Security::loadFields(const SettingsFields& from) {
    authentication = from.authentication;
    cryptograph = from.cryptograph;
    wepKey = from.wepKey;
    pskKey = from.pskKey;
    eapId = from.eapId;
    eapPassword = from.eapPassword;
}

void CAuth_Security::applyTo(ModuleConfig& record) const {
    record.authentication = static_cast<std::uint8_t>(authentication);
    record.cryptograph = static_cast<std::uint8_t>(cryptograph);
    record.eapMode = static_cast<std::uint8_t>(eapMode);
    record.wepKey = wepKey;
    record.pskKey = pskKey;
    record.eapId = eapId;
    record.eapPassword = eapPassword;
}

void CAuth_Security::saveFields(SettingsFields& into) const {
    into.authentication = authentication;
    into.cryptograph = cryptograph;
    into.wepKey = wepKey;
    into.pskKey = pskKey;
    into.eapId = eapId;
    into.eapPassword = eapPassword;
}

void CAuth_Security::refreshAuthenticationPage() {
    // 1. What the authentication allows.
    if (authentication >= 0 && authentication < 6)
        if (QWidget* set = control(kAuthenticationIds[authentication]))
            set->setFocus();
    const bool wpaPsk = authentication == WpaPsk || authentication == Wpa2Psk;
    const bool wpa = authentication == Wpa || authentication == Wpa2;
    // Open System and Shared Key form the WEP family: WEP is allowed, while TKIP, AES, AES + TKIP
    // and the PSK key are disabled. NONE is allowed only with Open System.
    const bool wepFamily = !wpaPsk && !wpa;
    enableControl(IdNone, authentication == OpenSystem);
    enableControl(IdWep, wepFamily);
    for (int id : {IdTkip, IdAes, IdAesTkip})
        enableControl(id, !wepFamily);
    enableControl(IdPskKey, !wepFamily);
    // The EAP buttons are shown and enabled only for WPA and WPA2.
    for (int id : kEapIds) {
        showControl(id, wpa);
        enableControl(id, wpa);
    }
    showControl(IdWepLabel, wepFamily);
    showControl(IdWepKey, wepFamily);
    showControl(IdPskLabel, wpaPsk);
    showControl(IdPskKey, wpaPsk);
    for (int id : {IdEapLabel, IdEapIdLabel, IdEapId, IdEapPasswordLabel, IdEapPassword})
        showControl(id, wpa);

    // 2. The cipher.
    const int button = cipherButton(cryptograph);
    for (int id : kCipherIds)
        setChecked(id, id == button);
    // Coming after step 1, this overrides it: with Open System and NONE, step 1 shows the WEP key
    // and this step hides it again.
    if (cryptograph == None) {
        showControl(IdWepLabel, false);
        showControl(IdWepKey, false);
    } else if (isWep(cryptograph)) {
        showControl(IdWepLabel, true);
        showControl(IdWepKey, true);
        enableControl(IdWepKey, true);
        if (auto* edit = control<QLineEdit>(IdWepKey))
            edit->setMaxLength(kWepChars);
    } else if (auto* edit = control<QLineEdit>(IdPskKey)) {
        edit->setMaxLength(kPskChars);
    }

    // 3. The EAP method.
    for (int i = 0; i < 5; ++i)
        setChecked(kEapIds[i], i == eapMode);
    setControlText(IdEapPasswordLabel,
                   eapMode == 2 ? tr("Certification Password") : tr("Authentication Password"));
    // Read again from the field's accessible name after the label text is set.
    describeShowBox(IdShowEapPassword, IdEapPassword);
}

// Example: switching to WPA2 while the cipher is WEP128 gives AES, and the refresh checks the AES
// button.
void CAuth_Security::onAuthentication(int value) {
    authentication = value;
    cryptograph = cipherAfter(value, cryptograph);
    refreshAuthenticationPage();
}

// Does what auto-exclusivity would do: checks id and unchecks the other four cipher buttons.
void CAuth_Security::setCipherButton(int id) {
    for (int other : kCipherIds)
        setChecked(other, other == id);
}

void CAuth_Security::onNone() {
    setCipherButton(IdNone);
    cryptograph = None;
    enableControl(IdPskKey, false);
    enableControl(IdWepKey, false);
    refreshAuthenticationPage();
}

void CAuth_Security::onWep() {
    setCipherButton(IdWep);
    // WEP starts as WEP128; onWepKey narrows it to WEP64 by the length of the typed key.
    cryptograph = Wep128;
    enableControl(IdWepKey, true);
    if (auto* edit = control<QLineEdit>(IdWepKey))
        edit->setMaxLength(kWepChars);
    refreshAuthenticationPage();
}

void CAuth_Security::onTkip() {
    setCipherButton(IdTkip);
    cryptograph = Tkip;
}

void CAuth_Security::onAes() {
    setCipherButton(IdAes);
    cryptograph = Aes;
}

void CAuth_Security::onAesTkip() {
    setCipherButton(IdAesTkip);
    cryptograph = AesTkip;
    refreshAuthenticationPage();
}

void CAuth_Security::onEap(int mode) {
    for (int i = 0; i < 5; ++i)
        setChecked(kEapIds[i], i == mode);
    eapMode = mode;
    refreshAuthenticationPage();
}

void CAuth_Security::onWepKey() {
    // Typing counts only while a WEP cipher is chosen; otherwise wepKey keeps its earlier value.
    if (!isWep(cryptograph))
        return;
    wepKey = toField(controlText(IdWepKey));
    const std::size_t length = wepKey.size();
    // 5 or 10 characters give WEP64, 13 or 26 give WEP128 (26 characters, for instance, give
    // WEP128). Any other length leaves the cipher as it was until onUpdate checks the length.
    if (length == 5 || length == 10)
        cryptograph = Wep64;
    else if (length == 13 || length == 26)
        cryptograph = Wep128;
}

void CAuth_Security::onPskKey() {
    pskKey = toField(controlText(IdPskKey));
}

void CAuth_Security::onEapId() {
    eapId = toField(controlText(IdEapId));
}

void CAuth_Security::onEapPassword() {
    eapPassword = toField(controlText(IdEapPassword));
}

void CAuth_Security::onUpdate() {
    // The checks run in order: a running write ends the update silently, then validateSettings
    // decides, and only then is the connection checked, with the menu marked on this page.
    if (session_.exchangeRunning())
        return;
    if (!navigation_.validateSettings())
        return;
    if (!session_.connected()) {
        navigation_.markMenuPage(PageCode::Authentication);
        notice(text(Text::NotConnected));
        return;
    }
    if (isWep(cryptograph)) {
        const std::string typed = toField(controlText(IdWepKey));
        // A rejected length stops the update, and the notice points at the WEP key. An accepted
        // one sets the cipher: 5 or 10 characters give WEP64, any other accepted length gives
        // WEP128.
        if (!wepKeyLengthValid(typed.size())) {
            navigation_.markMenuPage(PageCode::Authentication);
            notice(text(Text::SettingsWepKey), IdWepKey);
            return;
        }
        cryptograph = typed.size() == 5 || typed.size() == 10 ? Wep64 : Wep128;
        wepKey = typed;
    }
    // Copies the PSK, EAP ID and password from their fields, so the members hold what the fields
    // show when the settings are collected.
    onPskKey();
    onEapId();
    onEapPassword();
    const CollectedSettings collected = session_.collectSettings();
    navigation_.markMenuPage(PageCode::Authentication);
    // The write may finish after the page is gone, so the callback checks the QPointer first.
    QPointer<CAuth_Security> self(this);
    const bool started =
        session_.startWrite(this, collected.payload, [self](const WriteOutcome& outcome) {
            if (self)
                self->writeDone(outcome);
        });
    if (!started)
        notice(text(Text::ConfigFailed));
}

void CAuth_Security::writeDone(const WriteOutcome& outcome) {
    // The link's notices come first, in the order they were given.
    for (const QString& text : outcome.linkNotices)
        notices_.showNotice(text);
    const bool serial = session_.connectionMode() == ConnectionMode::Serial;
    // Only a serial link stops here, with the reason the port did not open.
    if (serial && !outcome.portOpened) {
        notice(withPortOpenDetail(text(Text::NotConnected), outcome.openFailure));
        return;
    }
    if (outcome.written) {
        // A visible result list gets the focus; otherwise navigation shows it.
        QWidget* result = registeredWindow(WindowRole::ResultList);
        if (result && result->isVisible())
            result->setFocus();
        else
            navigation_.showPage(PageCode::ResultList);
        notice(text(Text::ConfigCompleted));
    } else {
        notice(text(Text::ConfigFailed));
    }
    // Over TCP, the main window and the connect page are disabled after the notice, whether or not
    // the write succeeded.
    if (!serial) {
        navigation_.setMainWindowEnabled(false);
        enableWindow(WindowRole::ConnectPage, false);
    }
}

void CAuth_Security::onBack() {
    goToPage(PageCode::Network);
}

QString CAuth_Security::askSaveFileName(QWidget* parent) {
    return askFileName(parent, {text(Text::SaveFileTitle), tr("FTP Config File (*)"),
                                QStringLiteral("saveConfigDialog"), true});
}

void CAuth_Security::onSave() {
    const CollectedSettings collected = session_.collectSettings();
    // An unset chooser and a cancelled dialog both give an empty path, which shows the
    // CannotOpenFile notice.
    const QString path = chooseSaveFile ? chooseSaveFile(window()) : QString();
    if (path.isEmpty()) {
        notice(text(Text::CannotOpenFile));
        return;
    }
    // The text carries the login password and the keys: owner-only.
    const dialog::io::FileStatus written =
        dialog::io::writeUserFile(QFile::encodeName(path).toStdString(), collected.configText,
                                  dialog::io::FileAccess::OwnerOnly);
    // The status is true on success. Among failures, CannotWrite has its own message and every
    // other error reads as a file that could not be opened.
    if (written)
        notice(text(Text::FileSaved));
    else if (written.error == dialog::io::FileError::CannotWrite)
        notice(text(Text::FileSaveFailed));
    else
        notice(text(Text::CannotOpenFile));
}

} // namespace corvane
