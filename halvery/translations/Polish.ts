<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Halvery</source>
        <translation>&amp;O programie Halvery</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Halvery. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * Wybierz menu <byte value="xd"/>
 To jest Halvery. Umożliwia zmianę ustawień komunikacji i strony kodowej, pobieranie obrazów NV do drukarki itp.</translation>
    </message>
    <message>
        <source>Halvery for PC V2.2.3</source>
        <translation>Halvery dla PC V2.2.3</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>gęstość druku</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - USA, standardowa europejska</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - Wielojęzyczna</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - Portugalska</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - Kanadyjska francuska</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - Nordycka</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - Łacińska 1</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - Cyrylica nr 2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - Łacińska 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - Euro</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - Hebrajska (DOS)</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - Arabska</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>Tajska strona kodowa 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - Grecka</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - Turecka</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - Bałtycka</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Perska (farsi)</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - Cyrylica</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - Grecka</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - Bałtycka</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>Tajska strona kodowa 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Zarezerwowane</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - Hebrajska (nowa)</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>Tajska strona kodowa 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>Tajska strona kodowa 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - Cyrylica</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - Turecka</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - Grecka</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>Tajska strona kodowa 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - Arabska</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - Wietnamska</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>Khmerska</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - Łacińska 2</translation>
    </message>
    <message>
        <source>Track 1/2 read mode command</source>
        <translation>Ścieżki 1/2, odczyt na polecenie</translation>
    </message>
    <message>
        <source>Track 2/3 read mode command</source>
        <translation>Ścieżki 2/3, odczyt na polecenie</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>Ścieżka 1, odczyt automatyczny</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>Ścieżka 2, odczyt automatyczny</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>Ścieżki 1/2, odczyt automatyczny</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>Ścieżka 3, odczyt automatyczny</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>Ścieżki 2/3, odczyt automatyczny</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>Wyzwalacz MSR nieużywany</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>Ścieżki 1/2/3, odczyt na polecenie</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>Ścieżki 1/2/3, odczyt automatyczny</translation>
    </message>
    <message>
        <source>font</source>
        <translation>czcionka</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Wyłącz wszystkie</translation>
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
        <translation>Nr</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>Nieprawidłowa wartość!</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>Nie można zapisać ustawień przełączników pamięci!<byte value="xd"/>
Sprawdź stan drukarki.</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>Ustawienia przełączników pamięci zastosowano! <byte value="xd"/>
Wyłącz i ponownie włącz drukarkę.</translation>
    </message>
    <message>
        <source>If you choose more than 2 types of 2D barcodes,<byte value="xd"/>
 it may take longer to boot the printer.</source>
        <translation>Jeśli wybierzesz więcej niż dwa rodzaje kodów 2D,<byte value="xd"/>
 uruchamianie drukarki może trwać dłużej.</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>Pobieranie przerwane...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>Drukowanie wybranego obrazu NV...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>Drukowanie wszystkich obrazów NV...</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>Nie można otworzyć portu!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>Model drukarki nie pasuje!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>Nie można odczytać wersji drukarki!</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>Nie można odczytać adresów obrazów NV!</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>Usuwanie wybranego obrazu NV...</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> Nie można wysłać danych!<byte value="xd"/>
Sprawdź drukarkę.</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> Operacja nieobsługiwana!</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>Usuwanie wszystkich obrazów NV...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> Pobieranie...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>Kończenie pobierania...</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>Odczyt stanu</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Zapis stanu</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>Nie można przywrócić ustawień fabrycznych!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>Nie można odczytać strony kodowej!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>Nie można odczytać trybu MSR!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>Nie można odczytać przełącznika 1!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>Nie można odczytać przełącznika 2!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>Nie można odczytać przełącznika 3!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>Nie można odczytać przełącznika 5!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>Nie można odczytać przełącznika 6!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>Nie można odczytać przełącznika 7!</translation>
    </message>
    <message>
        <source>Failed to read SW51 data!</source>
        <translation>Nie można odczytać przełącznika 51!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>Nie można odczytać przełącznika interfejsu 1!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>Nie można odczytać przełącznika interfejsu 2!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>Nie można odczytać przełącznika interfejsu 3!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>Nie można odczytać przełącznika interfejsu 4!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>Nie można odczytać znaczników ścieżki 1!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>Nie można odczytać znaczników ścieżki 2!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>Nie można odczytać znaczników ścieżki 3!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>Nie można ustawić znaczników ścieżki 1!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>Nie można ustawić znaczników ścieżki 2!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>Nie można ustawić znaczników ścieżki 3!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>Nie można odczytać trybu połączenia Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>Nie można odczytać nazwy urządzenia Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>Nie można odczytać kodu PIN Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>Nie można odczytać danych szyfrowania Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>Nie można przesłać przełącznika pamięci 1!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>Nie można przesłać przełącznika pamięci 2!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>Nie można przesłać przełącznika pamięci 3!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>Nie można przesłać przełącznika pamięci 5!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>Nie można przesłać przełącznika pamięci 6!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>Nie można przesłać przełącznika pamięci 7!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>Nie można przesłać przełącznika pamięci 8!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>Nie można wejść w tryb ustawień!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>Nie można ustawić Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to set RF Interface!</source>
        <translation>Nie można ustawić interfejsu radiowego!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>Nie można wyjść z trybu ustawień!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>Nie można ustawić portu szeregowego!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Zakończono.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>BRAK</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (np. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: &quot;0A 1F 10 4C&quot;)</source>
        <translation>Szesnastkowo (np. &quot;0A 1F 10 4C&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Przełączniki pamięci</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Obrazy NV</translation>
    </message>
    <message>
        <source>You do not have permission to use %1. Ask your administrator to add your user to the &quot;%2&quot; group, then log out and in again.</source>
        <translation>Nie masz uprawnień do używania %1. Poproś administratora o dodanie Twojego użytkownika do grupy „%2”, a następnie wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program and try again.</source>
        <translation>%1 jest używany przez inny program. Zamknij ten program i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 does not exist. Check the cable and the port name.</source>
        <translation>%1 nie istnieje. Sprawdź kabel i nazwę portu.</translation>
    </message>
    <message>
        <source>Fixed pauses (compatibility)</source>
        <translation>Stałe przerwy (zgodność)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportuj…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importuj…</translation>
    </message>
    <message>
        <source>Switch profile(*.json)|*.json||</source>
        <translation>Profil przełączników(*.json)|*.json||</translation>
    </message>
    <message>
        <source>%1 was not imported: the field %2 is unknown or its value is refused.</source>
        <translation>Nie zaimportowano %1: pole %2 jest nieznane lub jego wartość jest odrzucona.</translation>
    </message>
    <message>
        <source>%1 is not a switch profile that can be read.</source>
        <translation>%1 nie jest czytelnym profilem przełączników.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Nie można zapisać %1.</translation>
    </message>
    <message>
        <source>Failed to read RF interface!</source>
        <translation>Nie można odczytać interfejsu radiowego!</translation>
    </message>
    <message>
        <source>As printed</source>
        <translation>Jak wydruk</translation>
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
        <translation>Zdjęcie</translation>
    </message>
</context>
<context>
    <name>halvery::CAddressCodeDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Obrazy NV</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>Kod adresu : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>Ten adres już istnieje!</translation>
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
        <translation>Obrazy NV</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>Nie można wczytać pliku obrazu!</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>Za mało miejsca na obrazy NV!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>Nie wybrano pliku BMP.</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>Usunąć wszystkie wybrane obrazy?</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>Wybierz adres!</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>Pobieranie obrazów anulowane.</translation>
    </message>
    <message>
        <source>Saving print files are finished.</source>
        <translation>Pliki wydruku zapisano.</translation>
    </message>
    <message>
        <source>Failed to write the print file!</source>
        <translation>Nie można zapisać pliku wydruku!</translation>
    </message>
    <message>
        <source>The image list holds at most %1 pictures.</source>
        <translation>Lista mieści najwyżej %1 obrazów.</translation>
    </message>
    <message>
        <source>No free address code is left for the next picture.</source>
        <translation>Brak wolnego kodu adresu dla kolejnego obrazu.</translation>
    </message>
    <message>
        <source>The picture is too large for one NV image.</source>
        <translation>Obraz jest za duży na jeden obraz NV.</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;Obrazy: %1/%2 - Pamięć: %3/%4 (bajty)&gt;</translation>
    </message>
    <message>
        <source>Image list</source>
        <translation>Lista obrazów</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Dodaj obraz</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>Autoadresowanie</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>Jasność </translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>Obrazy NV w drukarce</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Drukuj wszystkie</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>Pliki obrazów (*.bmp)</translation>
    </message>
    <message>
        <source>Print Files(*.prn)</source>
        <translation>Pliki wydruku (*.prn)</translation>
    </message>
</context>
<context>
    <name>halvery::CNvProgressDlg</name>
    <message>
        <source>Progressing...</source>
        <translation>Trwa wykonywanie...</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Obrazy NV</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CAdvancedMsrDlg</name>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>Zaawansowane ustawienia MSR</translation>
    </message>
    <message>
        <source>Sentinel</source>
        <translation>Znaczniki</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>Stałe</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>Własne</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>Kod początku ścieżki %1</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>Kod końca ścieżki %1</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (np. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CFirmwareDlg</name>
    <message>
        <source>Download progress</source>
        <translation>Postęp pobierania</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>Stan : </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Rozpocznij pobieranie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Firmware Download Manager</source>
        <translation>Pobieranie firmware</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CHalveryDlg</name>
    <message>
        <source>Virtual Memory </source>
        <translation>Przełączniki </translation>
    </message>
    <message>
        <source>Switch Manager</source>
        <translation>pamięci</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Obrazy NV</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>Interfejs :</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>Szeregowy / RS232C</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Szybkość :</translation>
    </message>
    <message>
        <source>TCP Port :</source>
        <translation>Port TCP :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bity danych :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Bity stopu :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parzystość :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Sterowanie przepływem :</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Komunikacja</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>NIEPARZYSTA</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PARZYSTA</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>Nie podłączono drukarki USB!</translation>
    </message>
    <message>
        <source>About Halvery</source>
        <translation>O programie Halvery</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Halvery %1 (program %2)</source>
        <translation>Halvery %1 (program %2)</translation>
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
        <translation>Oktet %1</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CMemorySwitchDlg</name>
    <message>
        <source>General Configuration</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Printing Density :</source>
        <translation>Gęstość druku :</translation>
    </message>
    <message>
        <source>Printing Speed :</source>
        <translation>Szybkość druku :</translation>
    </message>
    <message>
        <source>Default Code Page :</source>
        <translation>Strona kodowa :</translation>
    </message>
    <message>
        <source>Default Font Type :</source>
        <translation>Domyślna czcionka :</translation>
    </message>
    <message>
        <source>Printer Service :</source>
        <translation>Zastosowanie :</translation>
    </message>
    <message>
        <source>A font(12x24)</source>
        <translation>Czcionka A (12x24)</translation>
    </message>
    <message>
        <source>B font(9x17)</source>
        <translation>Czcionka B (9x17)</translation>
    </message>
    <message>
        <source>C font(9x24)</source>
        <translation>Czcionka C (9x24)</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Paragon</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Printer Configuration</source>
        <translation>Ustawienia drukarki</translation>
    </message>
    <message>
        <source>Beep For Roll Paper End :</source>
        <translation>Sygnał braku papieru :</translation>
    </message>
    <message>
        <source>Beep Mode For Low Battery Status :</source>
        <translation>Sygnał słabej baterii :</translation>
    </message>
    <message>
        <source>Double Byte Character Mode :</source>
        <translation>Znaki dwubajtowe :</translation>
    </message>
    <message>
        <source>Black Mark Sensor :</source>
        <translation>Czujnik czarnego znacznika :</translation>
    </message>
    <message>
        <source>Auto Power Off Time : </source>
        <translation>Automatyczne wyłączenie : </translation>
    </message>
    <message>
        <source>(Not Connected) </source>
        <translation>(bez połączenia) </translation>
    </message>
    <message>
        <source>Auto Power Saving Time :</source>
        <translation>Oszczędzanie energii :</translation>
    </message>
    <message>
        <source>(Connected) </source>
        <translation>(z połączeniem) </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(Korea C-5601)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>(1~90 ex&gt; 30)</source>
        <translation>(1~90, np. 30)</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>(10~255 ex&gt; 100)</source>
        <translation>(10~255, np. 100)</translation>
    </message>
    <message>
        <source>Two-Dimensional Barcode</source>
        <translation>Kody kreskowe 2D</translation>
    </message>
    <message>
        <source>MSR Configuration</source>
        <translation>Ustawienia MSR</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>Wyzwalacz MSR :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>Interfejs szeregowy</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Szybkość :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bity danych :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parzystość :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Sterowanie przepływem :</translation>
    </message>
    <message>
        <source>RF Interface Configuration</source>
        <translation>Interfejs radiowy</translation>
    </message>
    <message>
        <source>Select RF Interface Type</source>
        <translation>Rodzaj interfejsu radiowego</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Interfejs Bluetooth</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption :</source>
        <translation>Uwierzytelnianie i szyfrowanie :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>Tryb połączenia :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>Kod PIN :</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Nazwa drukarki :</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Zmień ustawienia Bluetooth</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Tryb 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Tryb 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Tryb 3</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Wpisz liczbę całkowitą od %1 do %2.</translation>
    </message>
    <message>
        <source>IC card mode</source>
        <translation>Tryb kart chipowych</translation>
    </message>
    <message>
        <source>Only Encription MSR</source>
        <translation>Tylko szyfrowany MSR</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Nieparzysta</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Parzysta</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>Nieprawidłowy format szesnastkowy!</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>Nieprawidłowy znacznik (0x20~0x7F)</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>Znacznik dłuższy niż 10 (długość: 1~10)</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CStatusProgressDlg</name>
    <message>
        <source>Get Status</source>
        <translation>Odczyt stanu</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
