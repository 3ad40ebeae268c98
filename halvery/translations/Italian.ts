<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Halvery</source>
        <translation>&amp;Informazioni su Halvery</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Halvery. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * Selezionare un menu <byte value="xd"/>
 Questa applicazione è Halvery. Consente di modificare le impostazioni di comunicazione e la code page, scaricare immagini NV, ecc.</translation>
    </message>
    <message>
        <source>Halvery for PC V2.2.3</source>
        <translation>Halvery per PC V2.2.3</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>densità di stampa</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - USA, Europa standard</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - Multilingue</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - Portoghese</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - Francese canadese</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - Nordico</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - Latino 1</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - Cirillico n. 2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - Latino 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - Euro</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - Ebraico (DOS)</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - Arabo</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>Codifica caratteri thai 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - Greco</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - Turco</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - Baltico</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Persiano (farsi)</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - Cirillico</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - Greco</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - Baltico</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>Codifica caratteri thai 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Riservato</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - Ebraico (nuovo)</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>Codifica caratteri thai 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>Codifica caratteri thai 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - Cirillico</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - Turco</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - Greco</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>Codifica caratteri thai 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - Arabo</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - Vietnamita</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - Latino 2</translation>
    </message>
    <message>
        <source>Track 1/2 read mode command</source>
        <translation>Tracce 1/2, lettura su comando</translation>
    </message>
    <message>
        <source>Track 2/3 read mode command</source>
        <translation>Tracce 2/3, lettura su comando</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>Traccia 1, lettura automatica</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>Traccia 2, lettura automatica</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>Tracce 1/2, lettura automatica</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>Traccia 3, lettura automatica</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>Tracce 2/3, lettura automatica</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>Attivazione MSR non usata</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>Tracce 1/2/3, lettura su comando</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>Tracce 1/2/3, lettura automatica</translation>
    </message>
    <message>
        <source>font</source>
        <translation>carattere</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Disattiva tutti</translation>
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
        <translation>N.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>Valore non valido!</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>Impossibile salvare gli interruttori di memoria!<byte value="xd"/>
Controllare lo stato della stampante.</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>Interruttori di memoria applicati! <byte value="xd"/>
Spegnere e riaccendere la stampante.</translation>
    </message>
    <message>
        <source>If you choose more than 2 types of 2D barcodes,<byte value="xd"/>
 it may take longer to boot the printer.</source>
        <translation>Se si scelgono più di due tipi di codici a barre 2D,<byte value="xd"/>
 l&apos;avvio della stampante può richiedere più tempo.</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>Download interrotto...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>Stampa dell&apos;immagine NV selezionata...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>Stampa di tutte le immagini NV...</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>Impossibile aprire la porta!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>Il modello di stampante non corrisponde!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>Impossibile leggere la versione della stampante!</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>Impossibile leggere gli indirizzi delle immagini NV!</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>Eliminazione dell&apos;immagine NV selezionata...</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> Impossibile inviare i dati!<byte value="xd"/>
Controllare la stampante.</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> Operazione non supportata!</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>Eliminazione di tutte le immagini NV...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> Download in corso...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>Completamento del download...</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>Leggi stato</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Scrivi stato</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>Impossibile ripristinare le impostazioni di fabbrica!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>Impossibile leggere la code page!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>Impossibile leggere la modalità MSR!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>Impossibile leggere l&apos;interruttore 1!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>Impossibile leggere l&apos;interruttore 2!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>Impossibile leggere l&apos;interruttore 3!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>Impossibile leggere l&apos;interruttore 5!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>Impossibile leggere l&apos;interruttore 6!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>Impossibile leggere l&apos;interruttore 7!</translation>
    </message>
    <message>
        <source>Failed to read SW51 data!</source>
        <translation>Impossibile leggere l&apos;interruttore 51!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>Impossibile leggere l&apos;interruttore di interfaccia 1!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>Impossibile leggere l&apos;interruttore di interfaccia 2!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>Impossibile leggere l&apos;interruttore di interfaccia 3!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>Impossibile leggere l&apos;interruttore di interfaccia 4!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>Impossibile leggere i sentinel della traccia 1!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>Impossibile leggere i sentinel della traccia 2!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>Impossibile leggere i sentinel della traccia 3!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>Impossibile impostare i sentinel della traccia 1!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>Impossibile impostare i sentinel della traccia 2!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>Impossibile impostare i sentinel della traccia 3!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>Impossibile leggere la modalità di connessione Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>Impossibile leggere il nome del dispositivo Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>Impossibile leggere il codice PIN Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>Impossibile leggere i dati di crittografia Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>Impossibile trasferire l&apos;interruttore di memoria 1!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>Impossibile trasferire l&apos;interruttore di memoria 2!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>Impossibile trasferire l&apos;interruttore di memoria 3!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>Impossibile trasferire l&apos;interruttore di memoria 5!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>Impossibile trasferire l&apos;interruttore di memoria 6!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>Impossibile trasferire l&apos;interruttore di memoria 7!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>Impossibile trasferire l&apos;interruttore di memoria 8!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>Impossibile entrare in modalità impostazione!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>Impossibile configurare il Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to set RF Interface!</source>
        <translation>Impossibile impostare l&apos;interfaccia wireless!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>Impossibile uscire dalla modalità impostazione!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>Impossibile configurare la porta seriale!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Completato.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NESSUNO</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (es. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: &quot;0A 1F 10 4C&quot;)</source>
        <translation>Esadecimale (es. &quot;0A 1F 10 4C&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Interruttori di memoria</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestione immagini NV</translation>
    </message>
    <message>
        <source>You do not have permission to use %1. Ask your administrator to add your user to the &quot;%2&quot; group, then log out and in again.</source>
        <translation>Non hai i permessi per usare %1. Chiedi all’amministratore di aggiungere il tuo utente al gruppo «%2», poi esci e rientra nella sessione.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program and try again.</source>
        <translation>%1 è in uso da un altro programma. Chiudi quel programma e riprova.</translation>
    </message>
    <message>
        <source>%1 does not exist. Check the cable and the port name.</source>
        <translation>%1 non esiste. Controlla il cavo e il nome della porta.</translation>
    </message>
    <message>
        <source>Fixed pauses (compatibility)</source>
        <translation>Pause fisse (compatibilità)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importa…</translation>
    </message>
    <message>
        <source>Switch profile(*.json)|*.json||</source>
        <translation>Profilo interruttori(*.json)|*.json||</translation>
    </message>
    <message>
        <source>%1 was not imported: the field %2 is unknown or its value is refused.</source>
        <translation>%1 non è stato importato: il campo %2 è sconosciuto o il suo valore è rifiutato.</translation>
    </message>
    <message>
        <source>%1 is not a switch profile that can be read.</source>
        <translation>%1 non è un profilo interruttori leggibile.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
    <message>
        <source>Failed to read RF interface!</source>
        <translation>Impossibile leggere l&apos;interfaccia wireless!</translation>
    </message>
    <message>
        <source>As printed</source>
        <translation>Come stampato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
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
        <translation>Gestione immagini NV</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>Codice indirizzo : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>L&apos;indirizzo esiste già!</translation>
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
        <translation>Gestione immagini NV</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>Impossibile caricare il file immagine!</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>Area immagini NV insufficiente!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>Nessun file BMP selezionato.</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>Rimuovere tutte le immagini selezionate?</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>Selezionare un indirizzo!</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>Download delle immagini annullato.</translation>
    </message>
    <message>
        <source>Saving print files are finished.</source>
        <translation>File di stampa salvati.</translation>
    </message>
    <message>
        <source>Failed to write the print file!</source>
        <translation>Impossibile scrivere il file di stampa!</translation>
    </message>
    <message>
        <source>The image list holds at most %1 pictures.</source>
        <translation>L&apos;elenco contiene al massimo %1 immagini.</translation>
    </message>
    <message>
        <source>No free address code is left for the next picture.</source>
        <translation>Nessun codice indirizzo libero per l&apos;immagine successiva.</translation>
    </message>
    <message>
        <source>The picture is too large for one NV image.</source>
        <translation>L&apos;immagine è troppo grande per un&apos;immagine NV.</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;Immagini: %1/%2 - Memoria: %3/%4 (byte)&gt;</translation>
    </message>
    <message>
        <source>Image list</source>
        <translation>Elenco immagini</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>Indirizzi auto</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>Luminosità </translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>Immagini NV in stampante</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Stampa tutte</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Elimina tutte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>File immagine (*.bmp)</translation>
    </message>
    <message>
        <source>Print Files(*.prn)</source>
        <translation>File di stampa (*.prn)</translation>
    </message>
</context>
<context>
    <name>halvery::CNvProgressDlg</name>
    <message>
        <source>Progressing...</source>
        <translation>In corso...</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestione immagini NV</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CAdvancedMsrDlg</name>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>Impostazioni MSR avanzate</translation>
    </message>
    <message>
        <source>Sentinel</source>
        <translation>Sentinel</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>Fissi</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>Personalizzati</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>Codice iniziale traccia %1</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>Codice finale traccia %1</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (es. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CFirmwareDlg</name>
    <message>
        <source>Download progress</source>
        <translation>Avanzamento download</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>Stato : </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Avvia download</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Firmware Download Manager</source>
        <translation>Download del firmware</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CHalveryDlg</name>
    <message>
        <source>Virtual Memory </source>
        <translation>Interruttori </translation>
    </message>
    <message>
        <source>Switch Manager</source>
        <translation>di memoria</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestione immagini NV</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>Interfaccia :</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>Seriale / RS232C</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Baud rate :</translation>
    </message>
    <message>
        <source>TCP Port :</source>
        <translation>Porta TCP :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bit di dati :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Bit di stop :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parità :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Controllo di flusso :</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicazione</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>DISPARI</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PARI</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>Nessuna stampante USB collegata!</translation>
    </message>
    <message>
        <source>About Halvery</source>
        <translation>Informazioni su Halvery</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Halvery %1 (program %2)</source>
        <translation>Halvery %1 (programma %2)</translation>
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
        <translation>Ottetto %1</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CMemorySwitchDlg</name>
    <message>
        <source>General Configuration</source>
        <translation>Configurazione generale</translation>
    </message>
    <message>
        <source>Printing Density :</source>
        <translation>Densità di stampa :</translation>
    </message>
    <message>
        <source>Printing Speed :</source>
        <translation>Velocità di stampa :</translation>
    </message>
    <message>
        <source>Default Code Page :</source>
        <translation>Code page predefinita :</translation>
    </message>
    <message>
        <source>Default Font Type :</source>
        <translation>Carattere predefinito :</translation>
    </message>
    <message>
        <source>Printer Service :</source>
        <translation>Uso stampante :</translation>
    </message>
    <message>
        <source>A font(12x24)</source>
        <translation>Carattere A (12x24)</translation>
    </message>
    <message>
        <source>B font(9x17)</source>
        <translation>Carattere B (9x17)</translation>
    </message>
    <message>
        <source>C font(9x24)</source>
        <translation>Carattere C (9x24)</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Scontrino</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Printer Configuration</source>
        <translation>Configurazione stampante</translation>
    </message>
    <message>
        <source>Beep For Roll Paper End :</source>
        <translation>Segnale fine carta :</translation>
    </message>
    <message>
        <source>Beep Mode For Low Battery Status :</source>
        <translation>Segnale batteria scarica :</translation>
    </message>
    <message>
        <source>Double Byte Character Mode :</source>
        <translation>Caratteri a doppio byte :</translation>
    </message>
    <message>
        <source>Black Mark Sensor :</source>
        <translation>Sensore tacca nera :</translation>
    </message>
    <message>
        <source>Auto Power Off Time : </source>
        <translation>Spegnimento automatico : </translation>
    </message>
    <message>
        <source>(Not Connected) </source>
        <translation>(non connessa) </translation>
    </message>
    <message>
        <source>Auto Power Saving Time :</source>
        <translation>Risparmio energetico :</translation>
    </message>
    <message>
        <source>(Connected) </source>
        <translation>(connessa) </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(Corea C-5601)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Anteriore</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>Posteriore</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>(1~90 ex&gt; 30)</source>
        <translation>(1~90, es. 30)</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>(10~255 ex&gt; 100)</source>
        <translation>(10~255, es. 100)</translation>
    </message>
    <message>
        <source>Two-Dimensional Barcode</source>
        <translation>Codici a barre 2D</translation>
    </message>
    <message>
        <source>MSR Configuration</source>
        <translation>Configurazione MSR</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>Attivazione MSR :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>Interfaccia seriale</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Baud rate :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bit di dati :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parità :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Controllo di flusso :</translation>
    </message>
    <message>
        <source>RF Interface Configuration</source>
        <translation>Interfaccia wireless</translation>
    </message>
    <message>
        <source>Select RF Interface Type</source>
        <translation>Tipo di interfaccia wireless</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Interfaccia Bluetooth</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption :</source>
        <translation>Autenticazione e crittografia :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>Modalità di connessione :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>Codice PIN :</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Nome stampante :</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Modifica impostazioni Bluetooth</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Modalità 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Modalità 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Modalità 3</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Inserire un numero intero compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>IC card mode</source>
        <translation>Modalità smart card</translation>
    </message>
    <message>
        <source>Only Encription MSR</source>
        <translation>Solo MSR crittografato</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Dispari</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>Formato esadecimale non valido!</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>Sentinel non valido (0x20~0x7F)</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>Sentinel più lungo di 10 (lunghezza: 1~10)</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CStatusProgressDlg</name>
    <message>
        <source>Get Status</source>
        <translation>Leggi stato</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
