<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Halvery</source>
        <translation>Ü&amp;ber Halvery</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Halvery. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * Menü wählen <byte value="xd"/>
 Dies ist Halvery. Hier ändern Sie die Kommunikationseinstellungen und die Codepage, laden NV-Bilder in den Drucker usw.</translation>
    </message>
    <message>
        <source>Halvery for PC V2.2.3</source>
        <translation>Halvery für PC V2.2.3</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>Druckdichte</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - USA, Standardeuropa</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana (Japanisch)</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - Mehrsprachig</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - Portugiesisch</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - Kanadisches Französisch</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - Nordisch</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - Lateinisch 1</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - Kyrillisch Nr. 2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - Lateinisch 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - Euro (mit €)</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - Hebräisch (DOS)</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - Arabisch</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>Thailändischer Zeichencode 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - Griechisch</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - Türkisch</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - Baltisch</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Persisch (Farsi)</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - Kyrillisch</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - Griechisch</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - Baltisch</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>Thailändischer Zeichencode 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - Hebräisch (neu)</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>Thailändischer Zeichencode 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>Thailändischer Zeichencode 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - Kyrillisch</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - Türkisch</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - Griechisch</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>Thailändischer Zeichencode 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - Arabisch</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - Vietnamesisch</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - Lateinisch 2</translation>
    </message>
    <message>
        <source>Track 1/2 read mode command</source>
        <translation>Spur 1/2 lesen, per Befehl</translation>
    </message>
    <message>
        <source>Track 2/3 read mode command</source>
        <translation>Spur 2/3 lesen, per Befehl</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>Spur 1 lesen, automatisch ausgelöst</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>Spur 2 lesen, automatisch ausgelöst</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>Spur 1/2 lesen, automatisch ausgelöst</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>Spur 3 lesen, automatisch ausgelöst</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>Spur 2/3 lesen, automatisch ausgelöst</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>MSR-Auslöser nicht verwendet</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>Spur 1/2/3 lesen, per Befehl</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>Spur 1/2/3 lesen, automatisch ausgelöst</translation>
    </message>
    <message>
        <source>font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Alle deaktivieren</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>Ungültiger Wert!</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>Die Speicherschalter-Einstellungen konnten nicht gespeichert werden!<byte value="xd"/>
Bitte prüfen Sie den Zustand des Druckers.</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>Die Speicherschalter-Einstellungen wurden übernommen! <byte value="xd"/>
Bitte schalten Sie den Drucker aus und wieder ein.</translation>
    </message>
    <message>
        <source>If you choose more than 2 types of 2D barcodes,<byte value="xd"/>
 it may take longer to boot the printer.</source>
        <translation>Wenn Sie mehr als zwei Arten von 2D-Barcodes wählen,<byte value="xd"/>
 kann der Drucker länger zum Starten brauchen.</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>Der Ladevorgang wurde abgebrochen...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>Gewähltes NV-Bild wird gedruckt...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>Alle NV-Bilder werden gedruckt...</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>Der Anschluss konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>Das Druckermodell wird nicht unterstützt!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>Die Druckerversion konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>Die NV-Bildadressen konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>Gewähltes NV-Bild wird gelöscht...</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> Die Daten konnten nicht gesendet werden!<byte value="xd"/>
Bitte prüfen Sie den Drucker.</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> Dieser Vorgang wird nicht unterstützt!</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>Alle NV-Bilder werden gelöscht...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> wird geladen...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>Ladevorgang wird abgeschlossen...</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>Status lesen</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Status schreiben</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>Die Werkseinstellungen konnten nicht gesetzt werden!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>Die Codepage konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>Der MSR-Modus konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>Schalter 1 konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>Schalter 2 konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>Schalter 3 konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>Schalter 5 konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>Schalter 6 konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>Schalter 7 konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read SW51 data!</source>
        <translation>Schalter 51 konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>Schnittstellenschalter 1 konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>Schnittstellenschalter 2 konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>Schnittstellenschalter 3 konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>Schnittstellenschalter 4 konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>Die Sentinel-Codes von Spur 1 konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>Die Sentinel-Codes von Spur 2 konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>Die Sentinel-Codes von Spur 3 konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>Die Sentinel-Zeichen von Spur 1 konnten nicht gesetzt werden!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>Die Sentinel-Zeichen von Spur 2 konnten nicht gesetzt werden!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>Die Sentinel-Zeichen von Spur 3 konnten nicht gesetzt werden!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>Der Bluetooth-Verbindungsmodus konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>Der Bluetooth-Gerätename konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>Der Bluetooth-PIN-Code konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>Die Bluetooth-Verschlüsselungsdaten konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>Speicherschalter 1 konnte nicht übertragen werden!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>Speicherschalter 2 konnte nicht übertragen werden!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>Speicherschalter 3 konnte nicht übertragen werden!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>Speicherschalter 5 konnte nicht übertragen werden!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>Speicherschalter 6 konnte nicht übertragen werden!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>Speicherschalter 7 konnte nicht übertragen werden!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>Speicherschalter 8 konnte nicht übertragen werden!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>Der Einstellmodus konnte nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>Die Bluetooth-Einstellungen konnten nicht gesetzt werden!</translation>
    </message>
    <message>
        <source>Failed to set RF Interface!</source>
        <translation>Die Funkschnittstelle konnte nicht gesetzt werden!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>Der Einstellmodus konnte nicht beendet werden!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>Die seriellen Einstellungen konnten nicht gesetzt werden!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Abgeschlossen.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEINE</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (z. B. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: &quot;0A 1F 10 4C&quot;)</source>
        <translation>Hexadezimal (z. B. &quot;0A 1F 10 4C&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Verwaltung der Speicherschalter</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-Bildverwaltung</translation>
    </message>
    <message>
        <source>You do not have permission to use %1. Ask your administrator to add your user to the &quot;%2&quot; group, then log out and in again.</source>
        <translation>Sie haben keine Berechtigung, %1 zu verwenden. Bitten Sie Ihren Administrator, Ihren Benutzer der Gruppe „%2“ hinzuzufügen, und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program and try again.</source>
        <translation>%1 wird von einem anderen Programm verwendet. Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 does not exist. Check the cable and the port name.</source>
        <translation>%1 existiert nicht. Prüfen Sie das Kabel und den Portnamen.</translation>
    </message>
    <message>
        <source>Fixed pauses (compatibility)</source>
        <translation>Feste Pausen (Kompatibilität)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Switch profile(*.json)|*.json||</source>
        <translation>Schalterprofil(*.json)|*.json||</translation>
    </message>
    <message>
        <source>%1 was not imported: the field %2 is unknown or its value is refused.</source>
        <translation>%1 wurde nicht importiert: Das Feld %2 ist unbekannt oder sein Wert wird abgelehnt.</translation>
    </message>
    <message>
        <source>%1 is not a switch profile that can be read.</source>
        <translation>%1 ist kein lesbares Schalterprofil.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Failed to read RF interface!</source>
        <translation>Die Funkschnittstelle konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>As printed</source>
        <translation>Wie gedruckt</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
</context>
<context>
    <name>halvery::CAddressCodeDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-Bildverwaltung</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>Adresscode : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>Diese Adresse ist schon vergeben!</translation>
    </message>
</context>
<context>
    <name>halvery::CNvImageDlg</name>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-Bildverwaltung</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>Die Bilddatei konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>Der NV-Bildspeicher reicht nicht aus!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>Es ist keine BMP-Datei ausgewählt.</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>Sollen alle gewählten Bilder entfernt werden?</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>Bitte wählen Sie eine Adresse!</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>Das Laden der Bilder wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Saving print files are finished.</source>
        <translation>Die Druckdateien wurden gespeichert.</translation>
    </message>
    <message>
        <source>Failed to write the print file!</source>
        <translation>Die Druckdatei konnte nicht geschrieben werden!</translation>
    </message>
    <message>
        <source>The image list holds at most %1 pictures.</source>
        <translation>Die Bildliste fasst höchstens %1 Bilder.</translation>
    </message>
    <message>
        <source>No free address code is left for the next picture.</source>
        <translation>Für das nächste Bild ist kein Adresscode mehr frei.</translation>
    </message>
    <message>
        <source>The picture is too large for one NV image.</source>
        <translation>Das Bild ist zu groß für ein NV-Bild.</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;Bilder: %1/%2 - Speicher: %3/%4 (Byte)&gt;</translation>
    </message>
    <message>
        <source>Image list</source>
        <translation>Bildliste</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>Auto-Adressen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>Helligkeit </translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>NV-Bilder im Drucker</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Alle drucken</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>Bilddateien (*.bmp)</translation>
    </message>
    <message>
        <source>Print Files(*.prn)</source>
        <translation>Druckdateien (*.prn)</translation>
    </message>
</context>
<context>
    <name>halvery::CNvProgressDlg</name>
    <message>
        <source>Progressing...</source>
        <translation>Wird ausgeführt...</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-Bildverwaltung</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CAdvancedMsrDlg</name>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>Erweiterte MSR-Einstellungen</translation>
    </message>
    <message>
        <source>Sentinel</source>
        <translation>Sentinel-Zeichen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>Feste Sentinels</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>Eigene Sentinels</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>Startcode Spur %1</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>Endcode Spur %1</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (z. B. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CFirmwareDlg</name>
    <message>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>Status : </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Laden starten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Firmware Download Manager</source>
        <translation>Firmware laden</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CHalveryDlg</name>
    <message>
        <source>Virtual Memory </source>
        <translation>Verwaltung der </translation>
    </message>
    <message>
        <source>Switch Manager</source>
        <translation>Speicherschalter</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-Bildverwaltung</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>Firmware laden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>Schnittstelle :</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>Seriell / RS232C</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Baudrate :</translation>
    </message>
    <message>
        <source>TCP Port :</source>
        <translation>TCP-Port :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Datenbits :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Stoppbits :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parität :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Flusssteuerung :</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>UNGERADE</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>GERADE</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>Es ist kein USB-Drucker angeschlossen!</translation>
    </message>
    <message>
        <source>About Halvery</source>
        <translation>Über Halvery</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Halvery %1 (program %2)</source>
        <translation>Halvery %1 (Programm %2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CIpAddressCtrl</name>
    <message>
        <source>Octet %1</source>
        <translation>Oktett %1</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CMemorySwitchDlg</name>
    <message>
        <source>General Configuration</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Printing Density :</source>
        <translation>Druckdichte :</translation>
    </message>
    <message>
        <source>Printing Speed :</source>
        <translation>Druckgeschwindigkeit :</translation>
    </message>
    <message>
        <source>Default Code Page :</source>
        <translation>Standard-Codepage :</translation>
    </message>
    <message>
        <source>Default Font Type :</source>
        <translation>Standardschrift :</translation>
    </message>
    <message>
        <source>Printer Service :</source>
        <translation>Druckerbetrieb :</translation>
    </message>
    <message>
        <source>A font(12x24)</source>
        <translation>Schrift A (12x24)</translation>
    </message>
    <message>
        <source>B font(9x17)</source>
        <translation>Schrift B (9x17)</translation>
    </message>
    <message>
        <source>C font(9x24)</source>
        <translation>Schrift C (9x24)</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Beleg</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Printer Configuration</source>
        <translation>Druckereinstellungen</translation>
    </message>
    <message>
        <source>Beep For Roll Paper End :</source>
        <translation>Signal bei Papierende :</translation>
    </message>
    <message>
        <source>Beep Mode For Low Battery Status :</source>
        <translation>Signal bei schwachem Akku :</translation>
    </message>
    <message>
        <source>Double Byte Character Mode :</source>
        <translation>Doppelbyte-Zeichenmodus :</translation>
    </message>
    <message>
        <source>Black Mark Sensor :</source>
        <translation>Schwarzmarkensensor :</translation>
    </message>
    <message>
        <source>Auto Power Off Time : </source>
        <translation>Automatisch ausschalten nach : </translation>
    </message>
    <message>
        <source>(Not Connected) </source>
        <translation>(ohne Verbindung) </translation>
    </message>
    <message>
        <source>Auto Power Saving Time :</source>
        <translation>Energiesparmodus nach :</translation>
    </message>
    <message>
        <source>(Connected) </source>
        <translation>(mit Verbindung) </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(Korea C-5601)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>(1~90 ex&gt; 30)</source>
        <translation>(1~90, z. B. 30)</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>(10~255 ex&gt; 100)</source>
        <translation>(10~255, z. B. 100)</translation>
    </message>
    <message>
        <source>Two-Dimensional Barcode</source>
        <translation>Zweidimensionale Barcodes</translation>
    </message>
    <message>
        <source>MSR Configuration</source>
        <translation>MSR-Einstellungen</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>MSR-Auslöser :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Baudrate :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Datenbits :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parität :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Flusssteuerung :</translation>
    </message>
    <message>
        <source>RF Interface Configuration</source>
        <translation>Funkschnittstelle</translation>
    </message>
    <message>
        <source>Select RF Interface Type</source>
        <translation>Art der Funkschnittstelle</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Bluetooth-Schnittstelle</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption :</source>
        <translation>Authentifizierung &amp;&amp; Verschlüsselung :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>Verbindungsmodus :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>PIN-Code :</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Druckername :</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Bluetooth-Einstellungen ändern</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Modus 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Modus 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Modus 3</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Werkseinstellung</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>IC card mode</source>
        <translation>IC-Kartenmodus</translation>
    </message>
    <message>
        <source>Only Encription MSR</source>
        <translation>Nur verschlüsselter MSR</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>Ungültiges Hexadezimalformat!</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>Sentinel-Zeichen ungültig (0x20~0x7F)</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>Sentinel-Länge über 10 (erlaubt: 1~10)</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CStatusProgressDlg</name>
    <message>
        <source>Get Status</source>
        <translation>Status lesen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
