<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Halvery</source>
        <translation>&amp;Acerca de Halvery</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Halvery. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * Seleccione un menú <byte value="xd"/>
 Esta aplicación es Halvery. Permite cambiar la configuración de comunicación y la página de códigos, descargar imágenes NV, etc.</translation>
    </message>
    <message>
        <source>Halvery for PC V2.2.3</source>
        <translation>Halvery para PC V2.2.3</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>densidad de impresión</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - EE. UU., Europa estándar</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Katakana</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - Multilingüe</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - Portugués</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - Francés canadiense</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - Nórdico</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - Latín 1</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - Cirílico n.º 2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - Latín 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - Euro</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - Hebreo (DOS)</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - Árabe</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>Código de caracteres tailandés 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - Griego</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - Turco</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - Báltico</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Persa (farsi)</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - Cirílico</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - Griego</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - Báltico</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>Código de caracteres tailandés 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - Hebreo (nuevo)</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>Código de caracteres tailandés 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>Código de caracteres tailandés 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - Cirílico</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - Turco</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - Griego</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>Código de caracteres tailandés 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - Árabe</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - Vietnamita</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>Jemer</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - Latín 2</translation>
    </message>
    <message>
        <source>Track 1/2 read mode command</source>
        <translation>Pista 1/2, lectura por comando</translation>
    </message>
    <message>
        <source>Track 2/3 read mode command</source>
        <translation>Pista 2/3, lectura por comando</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>Pista 1, lectura automática</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>Pista 2, lectura automática</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>Pista 1/2, lectura automática</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>Pista 3, lectura automática</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>Pista 2/3, lectura automática</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>Activación MSR sin usar</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>Pista 1/2/3, lectura por comando</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>Pista 1/2/3, lectura automática</translation>
    </message>
    <message>
        <source>font</source>
        <translation>fuente</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Desactivar todo</translation>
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
        <translation>N.º</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>¡Valor no válido!</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>¡No se pudo guardar la configuración de los interruptores de memoria!<byte value="xd"/>
Compruebe el estado de la impresora.</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>¡Configuración de los interruptores de memoria aplicada! <byte value="xd"/>
Apague y vuelva a encender la impresora.</translation>
    </message>
    <message>
        <source>If you choose more than 2 types of 2D barcodes,<byte value="xd"/>
 it may take longer to boot the printer.</source>
        <translation>Si elige más de dos tipos de códigos de barras 2D,<byte value="xd"/>
 la impresora puede tardar más en arrancar.</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>Descarga interrumpida...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>Imprimiendo la imagen NV seleccionada...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>Imprimiendo todas las imágenes NV...</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>¡No se pudo abrir el puerto!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>¡El modelo de impresora no coincide!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>¡No se pudo leer la versión de la impresora!</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>¡No se pudieron leer las direcciones de las imágenes NV!</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>Borrando la imagen NV seleccionada...</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> ¡No se pudieron enviar los datos!<byte value="xd"/>
Compruebe la impresora.</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> ¡Operación no admitida!</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>Borrando todas las imágenes NV...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> Descargando...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>Finalizando la descarga...</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>Leer estado</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Escribir estado</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>¡No se pudieron restablecer los valores de fábrica!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>¡No se pudo leer la página de códigos!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>¡No se pudo leer el modo MSR!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>¡No se pudo leer el interruptor 1!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>¡No se pudo leer el interruptor 2!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>¡No se pudo leer el interruptor 3!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>¡No se pudo leer el interruptor 5!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>¡No se pudo leer el interruptor 6!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>¡No se pudo leer el interruptor 7!</translation>
    </message>
    <message>
        <source>Failed to read SW51 data!</source>
        <translation>¡No se pudo leer el interruptor 51!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>¡No se pudo leer el interruptor de interfaz 1!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>¡No se pudo leer el interruptor de interfaz 2!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>¡No se pudo leer el interruptor de interfaz 3!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>¡No se pudo leer el interruptor de interfaz 4!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>¡No se pudieron leer los centinelas de la pista 1!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>¡No se pudieron leer los centinelas de la pista 2!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>¡No se pudieron leer los centinelas de la pista 3!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>¡No se pudieron fijar los centinelas de la pista 1!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>¡No se pudieron fijar los centinelas de la pista 2!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>¡No se pudieron fijar los centinelas de la pista 3!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>¡No se pudo leer el modo de conexión Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>¡No se pudo leer el nombre del dispositivo Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>¡No se pudo leer el PIN de Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>¡No se pudieron leer los datos de cifrado Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>¡No se pudo transferir el interruptor de memoria 1!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>¡No se pudo transferir el interruptor de memoria 2!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>¡No se pudo transferir el interruptor de memoria 3!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>¡No se pudo transferir el interruptor de memoria 5!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>¡No se pudo transferir el interruptor de memoria 6!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>¡No se pudo transferir el interruptor de memoria 7!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>¡No se pudo transferir el interruptor de memoria 8!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>¡No se pudo entrar en el modo de configuración!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>¡No se pudo configurar Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to set RF Interface!</source>
        <translation>¡No se pudo configurar la interfaz inalámbrica!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>¡No se pudo salir del modo de configuración!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>¡No se pudo configurar el puerto serie!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Completado.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINGUNO</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (p. ej. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: &quot;0A 1F 10 4C&quot;)</source>
        <translation>Hexadecimal (p. ej. &quot;0A 1F 10 4C&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Interruptores de memoria</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestor de imágenes NV</translation>
    </message>
    <message>
        <source>You do not have permission to use %1. Ask your administrator to add your user to the &quot;%2&quot; group, then log out and in again.</source>
        <translation>No tiene permiso para usar %1. Pida a su administrador que añada su usuario al grupo «%2» y, después, cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program and try again.</source>
        <translation>%1 está en uso por otro programa. Cierre ese programa e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 does not exist. Check the cable and the port name.</source>
        <translation>%1 no existe. Compruebe el cable y el nombre del puerto.</translation>
    </message>
    <message>
        <source>Fixed pauses (compatibility)</source>
        <translation>Pausas fijas (compatibilidad)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Switch profile(*.json)|*.json||</source>
        <translation>Perfil de interruptores(*.json)|*.json||</translation>
    </message>
    <message>
        <source>%1 was not imported: the field %2 is unknown or its value is refused.</source>
        <translation>%1 no se importó: el campo %2 es desconocido o su valor no se acepta.</translation>
    </message>
    <message>
        <source>%1 is not a switch profile that can be read.</source>
        <translation>%1 no es un perfil de interruptores legible.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Failed to read RF interface!</source>
        <translation>¡No se pudo leer la interfaz inalámbrica!</translation>
    </message>
    <message>
        <source>As printed</source>
        <translation>Como se imprime</translation>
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
        <translation>Gestor de imágenes NV</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>Código de dirección : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>¡La dirección ya existe!</translation>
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
        <translation>Gestor de imágenes NV</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>¡No se pudo cargar el archivo de imagen!</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>¡El área de imágenes NV es insuficiente!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>No se ha seleccionado ningún archivo BMP.</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>¿Quitar todas las imágenes seleccionadas?</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>¡Seleccione una dirección!</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>Descarga de imágenes cancelada.</translation>
    </message>
    <message>
        <source>Saving print files are finished.</source>
        <translation>Archivos de impresión guardados.</translation>
    </message>
    <message>
        <source>Failed to write the print file!</source>
        <translation>¡No se pudo escribir el archivo de impresión!</translation>
    </message>
    <message>
        <source>The image list holds at most %1 pictures.</source>
        <translation>La lista admite como máximo %1 imágenes.</translation>
    </message>
    <message>
        <source>No free address code is left for the next picture.</source>
        <translation>No queda ningún código de dirección libre para la siguiente imagen.</translation>
    </message>
    <message>
        <source>The picture is too large for one NV image.</source>
        <translation>La imagen es demasiado grande para una imagen NV.</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;Imágenes: %1/%2 - Memoria: %3/%4 (bytes)&gt;</translation>
    </message>
    <message>
        <source>Image list</source>
        <translation>Lista de imágenes</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>Direcciones auto.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>Brillo </translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>Imágenes NV en impresora</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Imprimir todo</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>Archivos de imagen (*.bmp)</translation>
    </message>
    <message>
        <source>Print Files(*.prn)</source>
        <translation>Archivos de impresión (*.prn)</translation>
    </message>
</context>
<context>
    <name>halvery::CNvProgressDlg</name>
    <message>
        <source>Progressing...</source>
        <translation>En curso...</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestor de imágenes NV</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CAdvancedMsrDlg</name>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>Ajustes avanzados de MSR</translation>
    </message>
    <message>
        <source>Sentinel</source>
        <translation>Centinelas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>Fijos</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>Propios</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>Código inicial pista %1</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>Código final pista %1</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (p. ej. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CFirmwareDlg</name>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>Estado : </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Iniciar descarga</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Firmware Download Manager</source>
        <translation>Descarga de firmware</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CHalveryDlg</name>
    <message>
        <source>Virtual Memory </source>
        <translation>Interruptores </translation>
    </message>
    <message>
        <source>Switch Manager</source>
        <translation>de memoria</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>Gestor de imágenes NV</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>Interfaz :</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>Serie / RS232C</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Baudios :</translation>
    </message>
    <message>
        <source>TCP Port :</source>
        <translation>Puerto TCP :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bits de datos :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Bits de parada :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Paridad :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Control de flujo :</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>IMPAR</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PAR</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>¡No hay ninguna impresora USB conectada!</translation>
    </message>
    <message>
        <source>About Halvery</source>
        <translation>Acerca de Halvery</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Halvery %1 (program %2)</source>
        <translation>Halvery %1 (programa %2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CIpAddressCtrl</name>
    <message>
        <source>Octet %1</source>
        <translation>Octeto %1</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CMemorySwitchDlg</name>
    <message>
        <source>General Configuration</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>Printing Density :</source>
        <translation>Densidad de impresión :</translation>
    </message>
    <message>
        <source>Printing Speed :</source>
        <translation>Velocidad de impresión :</translation>
    </message>
    <message>
        <source>Default Code Page :</source>
        <translation>Página de códigos :</translation>
    </message>
    <message>
        <source>Default Font Type :</source>
        <translation>Fuente predeterminada :</translation>
    </message>
    <message>
        <source>Printer Service :</source>
        <translation>Uso de la impresora :</translation>
    </message>
    <message>
        <source>A font(12x24)</source>
        <translation>Fuente A (12x24)</translation>
    </message>
    <message>
        <source>B font(9x17)</source>
        <translation>Fuente B (9x17)</translation>
    </message>
    <message>
        <source>C font(9x24)</source>
        <translation>Fuente C (9x24)</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Printer Configuration</source>
        <translation>Configuración de impresora</translation>
    </message>
    <message>
        <source>Beep For Roll Paper End :</source>
        <translation>Aviso de fin de papel :</translation>
    </message>
    <message>
        <source>Beep Mode For Low Battery Status :</source>
        <translation>Aviso de batería baja :</translation>
    </message>
    <message>
        <source>Double Byte Character Mode :</source>
        <translation>Caracteres de doble byte :</translation>
    </message>
    <message>
        <source>Black Mark Sensor :</source>
        <translation>Sensor de marca negra :</translation>
    </message>
    <message>
        <source>Auto Power Off Time : </source>
        <translation>Apagado automático : </translation>
    </message>
    <message>
        <source>(Not Connected) </source>
        <translation>(sin conexión) </translation>
    </message>
    <message>
        <source>Auto Power Saving Time :</source>
        <translation>Ahorro de energía :</translation>
    </message>
    <message>
        <source>(Connected) </source>
        <translation>(con conexión) </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(Corea C-5601)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Delante</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>Detrás</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>(1~90 ex&gt; 30)</source>
        <translation>(1~90, p. ej. 30)</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>(10~255 ex&gt; 100)</source>
        <translation>(10~255, p. ej. 100)</translation>
    </message>
    <message>
        <source>Two-Dimensional Barcode</source>
        <translation>Códigos de barras 2D</translation>
    </message>
    <message>
        <source>MSR Configuration</source>
        <translation>Configuración MSR</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>Activación MSR :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>Interfaz serie</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Baudios :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Bits de datos :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Paridad :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Control de flujo :</translation>
    </message>
    <message>
        <source>RF Interface Configuration</source>
        <translation>Interfaz inalámbrica</translation>
    </message>
    <message>
        <source>Select RF Interface Type</source>
        <translation>Tipo de interfaz inalámbrica</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Interfaz Bluetooth</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption :</source>
        <translation>Autenticación y cifrado :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>Modo de conexión :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>Código PIN :</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Nombre de impresora :</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Cambiar ajustes Bluetooth</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Modo 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Modo 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Modo 3</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>IC card mode</source>
        <translation>Modo tarjeta IC</translation>
    </message>
    <message>
        <source>Only Encription MSR</source>
        <translation>Solo MSR cifrado</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>¡Formato hexadecimal no válido!</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>Centinela no válido (0x20~0x7F)</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>Centinela de más de 10 (longitud: 1~10)</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CStatusProgressDlg</name>
    <message>
        <source>Get Status</source>
        <translation>Leer estado</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
