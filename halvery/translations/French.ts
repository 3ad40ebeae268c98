<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Halvery</source>
        <translation>&amp;À propos de Halvery</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Halvery. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * Choisissez un menu <byte value="xd"/>
 Ceci est Halvery. Il permet de modifier les paramètres de communication et la page de codes, de télécharger des images NV, etc.</translation>
    </message>
    <message>
        <source>Halvery for PC V2.2.3</source>
        <translation>Halvery pour PC V2.2.3</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>densité d&apos;impression</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - États-Unis, Europe standard</translation>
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
        <translation>PC860 - Portugais</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - Français canadien</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - Nordique</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - Latin 1</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - Cyrillique nº 2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - Latin 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - Euro</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - Hébreu (DOS)</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - Arabe</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>Codage de caractères thaï 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - Grec</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - Turc</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - Balte</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Persan (farsi)</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - Cyrillique</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - Grec</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - Balte</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>Codage de caractères thaï 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - Hébreu (nouveau)</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>Codage de caractères thaï 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>Codage de caractères thaï 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - Cyrillique</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - Turc</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - Grec</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>Codage de caractères thaï 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - Arabe</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - Vietnamien</translation>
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
        <translation>Pistes 1/2, lecture sur commande</translation>
    </message>
    <message>
        <source>Track 2/3 read mode command</source>
        <translation>Pistes 2/3, lecture sur commande</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>Piste 1, lecture automatique</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>Piste 2, lecture automatique</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>Pistes 1/2, lecture automatique</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>Piste 3, lecture automatique</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>Pistes 2/3, lecture automatique</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>Déclencheur MSR inutilisé</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>Pistes 1/2/3, lecture sur commande</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>Pistes 1/2/3, lecture automatique</translation>
    </message>
    <message>
        <source>font</source>
        <translation>police</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Tout désactiver</translation>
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
        <translation>Nº</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>Valeur non valide !</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>Impossible d&apos;enregistrer les commutateurs mémoire !<byte value="xd"/>
Vérifiez l&apos;état de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>Commutateurs mémoire appliqués ! <byte value="xd"/>
Éteignez puis rallumez l&apos;imprimante.</translation>
    </message>
    <message>
        <source>If you choose more than 2 types of 2D barcodes,<byte value="xd"/>
 it may take longer to boot the printer.</source>
        <translation>Si vous choisissez plus de deux types de codes-barres 2D,<byte value="xd"/>
 le démarrage de l&apos;imprimante peut être plus long.</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>Téléchargement interrompu...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>Impression de l&apos;image NV sélectionnée...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>Impression de toutes les images NV...</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>Impossible d&apos;ouvrir le port !</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>Le modèle d&apos;imprimante ne correspond pas !</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>Impossible de lire la version de l&apos;imprimante !</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>Impossible de lire les adresses des images NV !</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>Suppression de l&apos;image NV sélectionnée...</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> Impossible d&apos;envoyer les données !<byte value="xd"/>
Vérifiez l&apos;imprimante.</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> Opération non prise en charge !</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>Suppression de toutes les images NV...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> Téléchargement...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>Fin du téléchargement...</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>Lire l&apos;état</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Écrire l&apos;état</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>Impossible de rétablir les réglages d&apos;usine !</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>Impossible de lire la page de codes !</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>Impossible de lire le mode MSR !</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>Impossible de lire le commutateur 1 !</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>Impossible de lire le commutateur 2 !</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>Impossible de lire le commutateur 3 !</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>Impossible de lire le commutateur 5 !</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>Impossible de lire le commutateur 6 !</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>Impossible de lire le commutateur 7 !</translation>
    </message>
    <message>
        <source>Failed to read SW51 data!</source>
        <translation>Impossible de lire le commutateur 51 !</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>Impossible de lire le commutateur d&apos;interface 1 !</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>Impossible de lire le commutateur d&apos;interface 2 !</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>Impossible de lire le commutateur d&apos;interface 3 !</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>Impossible de lire le commutateur d&apos;interface 4 !</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>Impossible de lire les sentinelles de la piste 1 !</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>Impossible de lire les sentinelles de la piste 2 !</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>Impossible de lire les sentinelles de la piste 3 !</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>Impossible de définir les sentinelles de la piste 1 !</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>Impossible de définir les sentinelles de la piste 2 !</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>Impossible de définir les sentinelles de la piste 3 !</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>Impossible de lire le mode de connexion Bluetooth !</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>Impossible de lire le nom de l&apos;appareil Bluetooth !</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>Impossible de lire le code PIN Bluetooth !</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>Impossible de lire les données de chiffrement Bluetooth !</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>Impossible de transférer le commutateur mémoire 1 !</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>Impossible de transférer le commutateur mémoire 2 !</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>Impossible de transférer le commutateur mémoire 3 !</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>Impossible de transférer le commutateur mémoire 5 !</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>Impossible de transférer le commutateur mémoire 6 !</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>Impossible de transférer le commutateur mémoire 7 !</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>Impossible de transférer le commutateur mémoire 8 !</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>Impossible d&apos;entrer en mode configuration !</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>Impossible de configurer le Bluetooth !</translation>
    </message>
    <message>
        <source>Failed to set RF Interface!</source>
        <translation>Impossible de configurer l&apos;interface sans fil !</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>Impossible de quitter le mode configuration !</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>Impossible de configurer le port série !</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>AUCUNE</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (ex. : &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: &quot;0A 1F 10 4C&quot;)</source>
        <translation>Hexadécimal (ex. : &quot;0A 1F 10 4C&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Commutateurs mémoire</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestion des images NV</translation>
    </message>
    <message>
        <source>You do not have permission to use %1. Ask your administrator to add your user to the &quot;%2&quot; group, then log out and in again.</source>
        <translation>Vous n’avez pas l’autorisation d’utiliser %1. Demandez à votre administrateur d’ajouter votre utilisateur au groupe « %2 », puis fermez votre session et rouvrez-la.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program and try again.</source>
        <translation>%1 est utilisé par un autre programme. Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>%1 does not exist. Check the cable and the port name.</source>
        <translation>%1 n’existe pas. Vérifiez le câble et le nom du port.</translation>
    </message>
    <message>
        <source>Fixed pauses (compatibility)</source>
        <translation>Pauses fixes (compatibilité)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Switch profile(*.json)|*.json||</source>
        <translation>Profil de commutateurs(*.json)|*.json||</translation>
    </message>
    <message>
        <source>%1 was not imported: the field %2 is unknown or its value is refused.</source>
        <translation>%1 n&apos;a pas été importé : le champ %2 est inconnu ou sa valeur est refusée.</translation>
    </message>
    <message>
        <source>%1 is not a switch profile that can be read.</source>
        <translation>%1 n&apos;est pas un profil de commutateurs lisible.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>Failed to read RF interface!</source>
        <translation>Impossible de lire l&apos;interface sans fil !</translation>
    </message>
    <message>
        <source>As printed</source>
        <translation>Tel qu’imprimé</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
</context>
<context>
    <name>halvery::CAddressCodeDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestion des images NV</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>Code d&apos;adresse : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>Cette adresse existe déjà !</translation>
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
        <translation>Gestion des images NV</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>Impossible de charger le fichier image !</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>Zone des images NV insuffisante !</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>Aucun fichier BMP sélectionné.</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>Retirer toutes les images sélectionnées ?</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>Choisissez une adresse !</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>Téléchargement des images annulé.</translation>
    </message>
    <message>
        <source>Saving print files are finished.</source>
        <translation>Fichiers d&apos;impression enregistrés.</translation>
    </message>
    <message>
        <source>Failed to write the print file!</source>
        <translation>Impossible d&apos;écrire le fichier d&apos;impression !</translation>
    </message>
    <message>
        <source>The image list holds at most %1 pictures.</source>
        <translation>La liste contient au plus %1 images.</translation>
    </message>
    <message>
        <source>No free address code is left for the next picture.</source>
        <translation>Il ne reste aucun code d&apos;adresse libre pour l&apos;image suivante.</translation>
    </message>
    <message>
        <source>The picture is too large for one NV image.</source>
        <translation>L&apos;image est trop grande pour une image NV.</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;Images : %1/%2 - Mémoire : %3/%4 (octets)&gt;</translation>
    </message>
    <message>
        <source>Image list</source>
        <translation>Liste d&apos;images</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>Adressage auto</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>Luminosité </translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>Images NV de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>Fichiers image (*.bmp)</translation>
    </message>
    <message>
        <source>Print Files(*.prn)</source>
        <translation>Fichiers d&apos;impression (*.prn)</translation>
    </message>
</context>
<context>
    <name>halvery::CNvProgressDlg</name>
    <message>
        <source>Progressing...</source>
        <translation>En cours...</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestion des images NV</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CAdvancedMsrDlg</name>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>Réglages MSR avancés</translation>
    </message>
    <message>
        <source>Sentinel</source>
        <translation>Sentinelles</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>Fixes</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>Personnalisées</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>Code de début piste %1</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>Code de fin piste %1</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (ex. : &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CFirmwareDlg</name>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>État : </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Démarrer le téléchargement</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Firmware Download Manager</source>
        <translation>Téléchargement du micrologiciel</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CHalveryDlg</name>
    <message>
        <source>Virtual Memory </source>
        <translation>Commutateurs </translation>
    </message>
    <message>
        <source>Switch Manager</source>
        <translation>mémoire</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestion des images NV</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>Interface :</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>Série / RS232C</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Débit (bauds) :</translation>
    </message>
    <message>
        <source>TCP Port :</source>
        <translation>Port TCP :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bits de données :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Bits d&apos;arrêt :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parité :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Contrôle de flux :</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>IMPAIRE</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PAIRE</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>Aucune imprimante USB n&apos;est connectée !</translation>
    </message>
    <message>
        <source>About Halvery</source>
        <translation>À propos de Halvery</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Halvery %1 (program %2)</source>
        <translation>Halvery %1 (programme %2)</translation>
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
        <translation>Octet %1</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CMemorySwitchDlg</name>
    <message>
        <source>General Configuration</source>
        <translation>Configuration générale</translation>
    </message>
    <message>
        <source>Printing Density :</source>
        <translation>Densité d&apos;impression :</translation>
    </message>
    <message>
        <source>Printing Speed :</source>
        <translation>Vitesse d&apos;impression :</translation>
    </message>
    <message>
        <source>Default Code Page :</source>
        <translation>Page de codes :</translation>
    </message>
    <message>
        <source>Default Font Type :</source>
        <translation>Police par défaut :</translation>
    </message>
    <message>
        <source>Printer Service :</source>
        <translation>Usage de l&apos;imprimante :</translation>
    </message>
    <message>
        <source>A font(12x24)</source>
        <translation>Police A (12x24)</translation>
    </message>
    <message>
        <source>B font(9x17)</source>
        <translation>Police B (9x17)</translation>
    </message>
    <message>
        <source>C font(9x24)</source>
        <translation>Police C (9x24)</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Printer Configuration</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Beep For Roll Paper End :</source>
        <translation>Bip en fin de papier :</translation>
    </message>
    <message>
        <source>Beep Mode For Low Battery Status :</source>
        <translation>Bip si batterie faible :</translation>
    </message>
    <message>
        <source>Double Byte Character Mode :</source>
        <translation>Caractères double octet :</translation>
    </message>
    <message>
        <source>Black Mark Sensor :</source>
        <translation>Capteur de marque noire :</translation>
    </message>
    <message>
        <source>Auto Power Off Time : </source>
        <translation>Arrêt automatique : </translation>
    </message>
    <message>
        <source>(Not Connected) </source>
        <translation>(non connectée) </translation>
    </message>
    <message>
        <source>Auto Power Saving Time :</source>
        <translation>Économie d&apos;énergie :</translation>
    </message>
    <message>
        <source>(Connected) </source>
        <translation>(connectée) </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(Corée C-5601)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>(1~90 ex&gt; 30)</source>
        <translation>(1~90, ex. 30)</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>(10~255 ex&gt; 100)</source>
        <translation>(10~255, ex. 100)</translation>
    </message>
    <message>
        <source>Two-Dimensional Barcode</source>
        <translation>Codes-barres 2D</translation>
    </message>
    <message>
        <source>MSR Configuration</source>
        <translation>Configuration MSR</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>Déclencheur MSR :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>Interface série</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Débit (bauds) :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bits de données :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Parité :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Contrôle de flux :</translation>
    </message>
    <message>
        <source>RF Interface Configuration</source>
        <translation>Interface sans fil</translation>
    </message>
    <message>
        <source>Select RF Interface Type</source>
        <translation>Type d&apos;interface sans fil</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Interface Bluetooth</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption :</source>
        <translation>Authentification et chiffrement :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>Mode de connexion :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>Code PIN :</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Nom de l&apos;imprimante :</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Modifier le Bluetooth</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Mode 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Mode 3</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Saisissez un nombre entier entre %1 et %2.</translation>
    </message>
    <message>
        <source>IC card mode</source>
        <translation>Mode carte à puce</translation>
    </message>
    <message>
        <source>Only Encription MSR</source>
        <translation>MSR chiffré seulement</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impaire</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>Format hexadécimal non valide !</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>Sentinelle non valide (0x20~0x7F)</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>Sentinelle de plus de 10 (longueur : 1~10)</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CStatusProgressDlg</name>
    <message>
        <source>Get Status</source>
        <translation>Lire l&apos;état</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
