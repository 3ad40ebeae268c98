<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Halvery</source>
        <translation>&amp;Halvery névjegye</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Halvery. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * Válasszon menüt <byte value="xd"/>
 Ez a Halvery. Itt módosíthatja a kommunikációs beállításokat és a kódlapot, NV-képeket tölthet le a nyomtatóra stb.</translation>
    </message>
    <message>
        <source>Halvery for PC V2.2.3</source>
        <translation>Halvery PC-re V2.2.3</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>nyomtatási sűrűség</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - USA, általános európai</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - Többnyelvű</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - Portugál</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - Kanadai francia</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - Északi</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - Latin 1</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - Cirill 2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - Latin 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - Euró</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - Héber (DOS)</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - Arab</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>Thai karakterkód 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - Görög</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - Török</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - Balti</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Perzsa (fárszi)</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - Cirill</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - Görög</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - Balti</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>Thai karakterkód 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Fenntartva</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - Héber (új)</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>Thai karakterkód 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>Thai karakterkód 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - Cirill</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - Török</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - Görög</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>Thai karakterkód 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - Arab</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - Vietnámi</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - Latin 2</translation>
    </message>
    <message>
        <source>Track 1/2 read mode command</source>
        <translation>1/2. sáv, olvasás parancsra</translation>
    </message>
    <message>
        <source>Track 2/3 read mode command</source>
        <translation>2/3. sáv, olvasás parancsra</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>1. sáv, automatikus olvasás</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>2. sáv, automatikus olvasás</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>1/2. sáv, automatikus olvasás</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>3. sáv, automatikus olvasás</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>2/3. sáv, automatikus olvasás</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>MSR-indítás nincs használva</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>1/2/3. sáv, olvasás parancsra</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>1/2/3. sáv, automatikus olvasás</translation>
    </message>
    <message>
        <source>font</source>
        <translation>betűtípus</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Összes tiltása</translation>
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
        <translation>Sz.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>Érvénytelen érték!</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>A memóriakapcsolók beállítása nem menthető!<byte value="xd"/>
Ellenőrizze a nyomtató állapotát.</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>A memóriakapcsolók beállítása érvénybe lépett! <byte value="xd"/>
Kapcsolja ki, majd be a nyomtatót.</translation>
    </message>
    <message>
        <source>If you choose more than 2 types of 2D barcodes,<byte value="xd"/>
 it may take longer to boot the printer.</source>
        <translation>Ha kettőnél több 2D vonalkódtípust választ,<byte value="xd"/>
 a nyomtató lassabban indulhat.</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>A letöltés megszakadt...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>A kijelölt NV-kép nyomtatása...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>Az összes NV-kép nyomtatása...</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>A port nem nyitható meg!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>A nyomtatótípus nem egyezik!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>A nyomtató verziója nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>Az NV-képek címei nem olvashatók!</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>A kijelölt NV-kép törlése...</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> Az adatok nem küldhetők el!<byte value="xd"/>
Ellenőrizze a nyomtatót.</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> Nem támogatott művelet!</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>Az összes NV-kép törlése...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> letöltése...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>Letöltés befejezése...</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>Állapot olvasása</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Állapot írása</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>A gyári beállítások nem állíthatók vissza!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>A kódlap nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>Az MSR-mód nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>Az 1. kapcsoló nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>A 2. kapcsoló nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>A 3. kapcsoló nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>Az 5. kapcsoló nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>A 6. kapcsoló nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>A 7. kapcsoló nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to read SW51 data!</source>
        <translation>Az 51. kapcsoló nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>Az 1. interfészkapcsoló nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>A 2. interfészkapcsoló nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>A 3. interfészkapcsoló nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>A 4. interfészkapcsoló nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>Az 1. sáv határolói nem olvashatók!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>A 2. sáv határolói nem olvashatók!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>A 3. sáv határolói nem olvashatók!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>Az 1. sáv határolói nem állíthatók be!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>A 2. sáv határolói nem állíthatók be!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>A 3. sáv határolói nem állíthatók be!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>A Bluetooth-kapcsolat módja nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>A Bluetooth-eszköz neve nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>A Bluetooth PIN-kód nem olvasható!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>A Bluetooth-titkosítás adatai nem olvashatók!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>Az 1. memóriakapcsoló nem vihető át!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>A 2. memóriakapcsoló nem vihető át!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>A 3. memóriakapcsoló nem vihető át!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>Az 5. memóriakapcsoló nem vihető át!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>A 6. memóriakapcsoló nem vihető át!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>A 7. memóriakapcsoló nem vihető át!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>A 8. memóriakapcsoló nem vihető át!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>A beállító mód nem indítható!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>A Bluetooth nem állítható be!</translation>
    </message>
    <message>
        <source>Failed to set RF Interface!</source>
        <translation>A rádiós interfész nem állítható be!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>A beállító mód nem zárható le!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>A soros port nem állítható be!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Kész.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINCS</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (pl. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: &quot;0A 1F 10 4C&quot;)</source>
        <translation>Hexadecimális (pl. &quot;0A 1F 10 4C&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Memóriakapcsolók</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-képek kezelése</translation>
    </message>
    <message>
        <source>You do not have permission to use %1. Ask your administrator to add your user to the &quot;%2&quot; group, then log out and in again.</source>
        <translation>Nincs jogosultsága a(z) %1 használatához. Kérje meg a rendszergazdát, hogy vegye fel a felhasználóját a(z) „%2” csoportba, majd jelentkezzen ki és be újra.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program and try again.</source>
        <translation>A(z) %1 eszközt egy másik program használja. Zárja be azt a programot, és próbálja újra.</translation>
    </message>
    <message>
        <source>%1 does not exist. Check the cable and the port name.</source>
        <translation>A(z) %1 nem létezik. Ellenőrizze a kábelt és a port nevét.</translation>
    </message>
    <message>
        <source>Fixed pauses (compatibility)</source>
        <translation>Rögzített szünetek (kompatibilitás)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportálás…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importálás…</translation>
    </message>
    <message>
        <source>Switch profile(*.json)|*.json||</source>
        <translation>Kapcsolóprofil(*.json)|*.json||</translation>
    </message>
    <message>
        <source>%1 was not imported: the field %2 is unknown or its value is refused.</source>
        <translation>%1 nem lett importálva: a(z) %2 mező ismeretlen, vagy az értéke nem elfogadható.</translation>
    </message>
    <message>
        <source>%1 is not a switch profile that can be read.</source>
        <translation>%1 nem olvasható kapcsolóprofil.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 nem írható.</translation>
    </message>
    <message>
        <source>Failed to read RF interface!</source>
        <translation>A rádiós interfész nem olvasható!</translation>
    </message>
    <message>
        <source>As printed</source>
        <translation>Nyomtatási kép</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logó</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotó</translation>
    </message>
</context>
<context>
    <name>halvery::CAddressCodeDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-képek kezelése</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>Címkód : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>Ez a cím már foglalt!</translation>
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
        <translation>NV-képek kezelése</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>A képfájl nem tölthető be!</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>Az NV-képterület túl kicsi!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>Nincs kijelölt BMP-fájl.</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>Eltávolítja az összes kijelölt képet?</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>Válasszon címet!</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>A képek letöltése megszakítva.</translation>
    </message>
    <message>
        <source>Saving print files are finished.</source>
        <translation>A nyomtatási fájlok mentése kész.</translation>
    </message>
    <message>
        <source>Failed to write the print file!</source>
        <translation>A nyomtatási fájl nem írható!</translation>
    </message>
    <message>
        <source>The image list holds at most %1 pictures.</source>
        <translation>A képlista legfeljebb %1 képet tartalmazhat.</translation>
    </message>
    <message>
        <source>No free address code is left for the next picture.</source>
        <translation>A következő képhez nincs szabad címkód.</translation>
    </message>
    <message>
        <source>The picture is too large for one NV image.</source>
        <translation>A kép túl nagy egy NV-képhez.</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;Képek: %1/%2 - Memória: %3/%4 (bájt)&gt;</translation>
    </message>
    <message>
        <source>Image list</source>
        <translation>Képlista</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Sz.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Kép hozzáadása</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Alaphelyzet</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>Automatikus cím</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Mentés másként...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>Fényerő </translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>NV-képek a nyomtatóban</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Mind nyomtatása</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Mind törlése</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 bájt</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>Képfájlok (*.bmp)</translation>
    </message>
    <message>
        <source>Print Files(*.prn)</source>
        <translation>Nyomtatási fájlok (*.prn)</translation>
    </message>
</context>
<context>
    <name>halvery::CNvProgressDlg</name>
    <message>
        <source>Progressing...</source>
        <translation>Folyamatban...</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-képek kezelése</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Folyamat</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CAdvancedMsrDlg</name>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>Speciális MSR-beállítások</translation>
    </message>
    <message>
        <source>Sentinel</source>
        <translation>Határolók</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>Rögzített</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>%1. sáv kezdőkódja</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>%1. sáv zárókódja</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (pl. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CFirmwareDlg</name>
    <message>
        <source>Download progress</source>
        <translation>Letöltés folyamata</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>Állapot : </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Letöltés indítása</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Firmware Download Manager</source>
        <translation>Firmware letöltése</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CHalveryDlg</name>
    <message>
        <source>Virtual Memory </source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>Switch Manager</source>
        <translation>kapcsolók</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-képek kezelése</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>Interfész :</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>Soros / RS232C</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Átviteli sebesség :</translation>
    </message>
    <message>
        <source>TCP Port :</source>
        <translation>TCP-port :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Adatbitek :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Stopbitek :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Paritás :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Adatfolyam-vezérlés :</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikáció</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>PÁRATLAN</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PÁROS</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>Nincs csatlakoztatott USB-nyomtató!</translation>
    </message>
    <message>
        <source>About Halvery</source>
        <translation>A Halvery névjegye</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Halvery %1 (program %2)</source>
        <translation>Halvery %1 (program: %2)</translation>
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
        <translation>%1. oktett</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CMemorySwitchDlg</name>
    <message>
        <source>General Configuration</source>
        <translation>Általános beállítások</translation>
    </message>
    <message>
        <source>Printing Density :</source>
        <translation>Nyomtatási sűrűség :</translation>
    </message>
    <message>
        <source>Printing Speed :</source>
        <translation>Nyomtatási sebesség :</translation>
    </message>
    <message>
        <source>Default Code Page :</source>
        <translation>Alapértelmezett kódlap :</translation>
    </message>
    <message>
        <source>Default Font Type :</source>
        <translation>Alapértelmezett betű :</translation>
    </message>
    <message>
        <source>Printer Service :</source>
        <translation>Nyomtató használata :</translation>
    </message>
    <message>
        <source>A font(12x24)</source>
        <translation>A betű (12x24)</translation>
    </message>
    <message>
        <source>B font(9x17)</source>
        <translation>B betű (9x17)</translation>
    </message>
    <message>
        <source>C font(9x24)</source>
        <translation>C betű (9x24)</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Nyugta</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <source>Printer Configuration</source>
        <translation>Nyomtatóbeállítások</translation>
    </message>
    <message>
        <source>Beep For Roll Paper End :</source>
        <translation>Hangjelzés papírfogyáskor :</translation>
    </message>
    <message>
        <source>Beep Mode For Low Battery Status :</source>
        <translation>Hangjelzés gyenge akkunál :</translation>
    </message>
    <message>
        <source>Double Byte Character Mode :</source>
        <translation>Kétbájtos karakterek :</translation>
    </message>
    <message>
        <source>Black Mark Sensor :</source>
        <translation>Fekete jel érzékelő :</translation>
    </message>
    <message>
        <source>Auto Power Off Time : </source>
        <translation>Automatikus kikapcsolás : </translation>
    </message>
    <message>
        <source>(Not Connected) </source>
        <translation>(kapcsolat nélkül) </translation>
    </message>
    <message>
        <source>Auto Power Saving Time :</source>
        <translation>Energiatakarékos mód :</translation>
    </message>
    <message>
        <source>(Connected) </source>
        <translation>(kapcsolattal) </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(Korea C-5601)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Elöl</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>Hátul</translation>
    </message>
    <message>
        <source>min</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>(1~90 ex&gt; 30)</source>
        <translation>(1~90, pl. 30)</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>mp</translation>
    </message>
    <message>
        <source>(10~255 ex&gt; 100)</source>
        <translation>(10~255, pl. 100)</translation>
    </message>
    <message>
        <source>Two-Dimensional Barcode</source>
        <translation>Kétdimenziós vonalkódok</translation>
    </message>
    <message>
        <source>MSR Configuration</source>
        <translation>MSR-beállítások</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>MSR-indítás :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Speciális</translation>
    </message>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>Soros interfész</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Átviteli sebesség :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Adatbitek :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Paritás :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Adatfolyam-vezérlés :</translation>
    </message>
    <message>
        <source>RF Interface Configuration</source>
        <translation>Rádiós interfész</translation>
    </message>
    <message>
        <source>Select RF Interface Type</source>
        <translation>Rádiós interfész típusa</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Bluetooth-interfész</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption :</source>
        <translation>Hitelesítés és titkosítás :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>Kapcsolódási mód :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>PIN-kód :</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Nyomtató neve :</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Bluetooth-beállítás módosítása</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>1. mód</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>2. mód</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>3. mód</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Gyári érték</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Adjon meg egy egész számot %1 és %2 között.</translation>
    </message>
    <message>
        <source>IC card mode</source>
        <translation>Chipkártya mód</translation>
    </message>
    <message>
        <source>Only Encription MSR</source>
        <translation>Csak titkosított MSR</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Páratlan</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Páros</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>Érvénytelen hexadecimális formátum!</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>Érvénytelen határoló (0x20~0x7F)</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>A határoló hosszabb 10-nél (hossz: 1~10)</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CStatusProgressDlg</name>
    <message>
        <source>Get Status</source>
        <translation>Állapot olvasása</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Folyamat</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Lépés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
</TS>
