<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Halvery</source>
        <translation>&amp;О программе Halvery</translation>
    </message>
    <message>
        <source> * Select Menu <byte value="xd"/>
 This application is Halvery. You can change communication setting, code page and download NV image, etc.</source>
        <translation> * Выберите пункт меню<byte value="xd"/>
 Это Halvery. Здесь можно изменить параметры связи и кодовую страницу, загрузить NV-изображения в принтер и т. д.</translation>
    </message>
    <message>
        <source>Halvery for PC V2.2.3</source>
        <translation>Halvery для ПК V2.2.3</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>print density</source>
        <translation>плотность печати</translation>
    </message>
    <message>
        <source>PC437 - USA, Standard Europe</source>
        <translation>PC437 - США, стандартная Европа</translation>
    </message>
    <message>
        <source>Katakana</source>
        <translation>Катакана</translation>
    </message>
    <message>
        <source>PC850 - Multilingual</source>
        <translation>PC850 - Многоязычная</translation>
    </message>
    <message>
        <source>PC860 - Portuguese</source>
        <translation>PC860 - Португальская</translation>
    </message>
    <message>
        <source>PC863 - Canadian-French</source>
        <translation>PC863 - Канадская французская</translation>
    </message>
    <message>
        <source>PC865 - Nordic</source>
        <translation>PC865 - Северная</translation>
    </message>
    <message>
        <source>WPC1252 - Latin I</source>
        <translation>WPC1252 - Латиница 1</translation>
    </message>
    <message>
        <source>PC866 - Cyrillic #2</source>
        <translation>PC866 - Кириллица №2</translation>
    </message>
    <message>
        <source>PC852 - Latin 2</source>
        <translation>PC852 - Латиница 2</translation>
    </message>
    <message>
        <source>PC858 - Euro</source>
        <translation>PC858 - Евро</translation>
    </message>
    <message>
        <source>PC862 - Hebrew DOS code</source>
        <translation>PC862 - Иврит (DOS)</translation>
    </message>
    <message>
        <source>PC864 - Arabic</source>
        <translation>PC864 - Арабская</translation>
    </message>
    <message>
        <source>Thai character code 42</source>
        <translation>Тайская кодировка 42</translation>
    </message>
    <message>
        <source>WPC1253 - Greek</source>
        <translation>WPC1253 - Греческая</translation>
    </message>
    <message>
        <source>WPC1254 - Turkish</source>
        <translation>WPC1254 - Турецкая</translation>
    </message>
    <message>
        <source>WPC1257 - Baltic</source>
        <translation>WPC1257 - Балтийская</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Фарси</translation>
    </message>
    <message>
        <source>WPC1251 - Cyrillic</source>
        <translation>WPC1251 - Кириллица</translation>
    </message>
    <message>
        <source>PC737 - Greek</source>
        <translation>PC737 - Греческая</translation>
    </message>
    <message>
        <source>PC775 - Baltic</source>
        <translation>PC775 - Балтийская</translation>
    </message>
    <message>
        <source>Thai character code 14</source>
        <translation>Тайская кодировка 14</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Зарезервировано</translation>
    </message>
    <message>
        <source>WPC1255 - Hebrew new code</source>
        <translation>WPC1255 - Иврит (новая)</translation>
    </message>
    <message>
        <source>Thai character code 11</source>
        <translation>Тайская кодировка 11</translation>
    </message>
    <message>
        <source>Thai character code 18</source>
        <translation>Тайская кодировка 18</translation>
    </message>
    <message>
        <source>PC855 - Cyrillic</source>
        <translation>PC855 - Кириллица</translation>
    </message>
    <message>
        <source>PC857 - Turkish</source>
        <translation>PC857 - Турецкая</translation>
    </message>
    <message>
        <source>PC928 - Greek</source>
        <translation>PC928 - Греческая</translation>
    </message>
    <message>
        <source>Thai character code 16</source>
        <translation>Тайская кодировка 16</translation>
    </message>
    <message>
        <source>WPC1256 - Arabic</source>
        <translation>WPC1256 - Арабская</translation>
    </message>
    <message>
        <source>WPC1258 - Vietnamese</source>
        <translation>WPC1258 - Вьетнамская</translation>
    </message>
    <message>
        <source>KHMER</source>
        <translation>Кхмерская</translation>
    </message>
    <message>
        <source>WPC1250 - Latin 2</source>
        <translation>WPC1250 - Латиница 2</translation>
    </message>
    <message>
        <source>Track 1/2 read mode command</source>
        <translation>Дорожки 1/2, по команде</translation>
    </message>
    <message>
        <source>Track 2/3 read mode command</source>
        <translation>Дорожки 2/3, по команде</translation>
    </message>
    <message>
        <source>Track 1 read mode AUTO trigger</source>
        <translation>Дорожка 1, автоматически</translation>
    </message>
    <message>
        <source>Track 2 read mode AUTO trigger</source>
        <translation>Дорожка 2, автоматически</translation>
    </message>
    <message>
        <source>Track 1/2 read mode AUTO trigger</source>
        <translation>Дорожки 1/2, автоматически</translation>
    </message>
    <message>
        <source>Track 3 read mode AUTO trigger</source>
        <translation>Дорожка 3, автоматически</translation>
    </message>
    <message>
        <source>Track 2/3 read mode AUTO trigger</source>
        <translation>Дорожки 2/3, автоматически</translation>
    </message>
    <message>
        <source>Not used MSR trigger</source>
        <translation>MSR не используется</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode command</source>
        <translation>Дорожки 1/2/3, по команде</translation>
    </message>
    <message>
        <source>Track 1/2/3 read mode AUTO trigger</source>
        <translation>Дорожки 1/2/3, автоматически</translation>
    </message>
    <message>
        <source>font</source>
        <translation>шрифт</translation>
    </message>
    <message>
        <source>Disable All</source>
        <translation>Отключить все</translation>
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
        <translation>№</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Invalid value!</source>
        <translation>Недопустимое значение!</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Failed to save VMSM configuration!<byte value="xd"/>
Please check your printer state.</source>
        <translation>Не удалось сохранить настройки переключателей памяти!<byte value="xd"/>
Проверьте состояние принтера.</translation>
    </message>
    <message>
        <source>Success to set VMSM configuration! <byte value="xd"/>
Please reset printer power.</source>
        <translation>Настройки переключателей памяти применены! <byte value="xd"/>
Выключите и снова включите принтер.</translation>
    </message>
    <message>
        <source>If you choose more than 2 types of 2D barcodes,<byte value="xd"/>
 it may take longer to boot the printer.</source>
        <translation>Если выбрано более двух типов 2D-штрихкодов,<byte value="xd"/>
 принтер может запускаться дольше.</translation>
    </message>
    <message>
        <source>Download process is stoped...</source>
        <translation>Загрузка прервана...</translation>
    </message>
    <message>
        <source>Print selected NV image...</source>
        <translation>Печать выбранного NV-изображения...</translation>
    </message>
    <message>
        <source>Print all NV image...</source>
        <translation>Печать всех NV-изображений...</translation>
    </message>
    <message>
        <source>Port open error!</source>
        <translation>Не удалось открыть порт!</translation>
    </message>
    <message>
        <source>Printer model is not matched!</source>
        <translation>Модель принтера не поддерживается!</translation>
    </message>
    <message>
        <source>Failed to get printer version!</source>
        <translation>Не удалось прочитать версию принтера!</translation>
    </message>
    <message>
        <source>Failed to read NV image address!</source>
        <translation>Не удалось прочитать адреса NV-изображений!</translation>
    </message>
    <message>
        <source>Delete selected NV image...</source>
        <translation>Удаление выбранного NV-изображения...</translation>
    </message>
    <message>
        <source> Failed to write data!<byte value="xd"/>
Please check your printer.</source>
        <translation> Не удалось передать данные!<byte value="xd"/>
Проверьте принтер.</translation>
    </message>
    <message>
        <source> Not supported operation!</source>
        <translation> Операция не поддерживается!</translation>
    </message>
    <message>
        <source>Delete all NV image...</source>
        <translation>Удаление всех NV-изображений...</translation>
    </message>
    <message>
        <source> Downloading...</source>
        <translation> Загрузка...</translation>
    </message>
    <message>
        <source>Finish download...</source>
        <translation>Завершение загрузки...</translation>
    </message>
    <message>
        <source>Get status</source>
        <translation>Чтение состояния</translation>
    </message>
    <message>
        <source>Set status</source>
        <translation>Запись состояния</translation>
    </message>
    <message>
        <source>Failed to set factory default!</source>
        <translation>Не удалось восстановить заводские настройки!</translation>
    </message>
    <message>
        <source>Failed to get code page!</source>
        <translation>Не удалось прочитать кодовую страницу!</translation>
    </message>
    <message>
        <source>Failed to get MSR mode!</source>
        <translation>Не удалось прочитать режим MSR!</translation>
    </message>
    <message>
        <source>Failed to read SW1 data!</source>
        <translation>Не удалось прочитать переключатель 1!</translation>
    </message>
    <message>
        <source>Failed to read SW2 data!</source>
        <translation>Не удалось прочитать переключатель 2!</translation>
    </message>
    <message>
        <source>Failed to read SW3 data!</source>
        <translation>Не удалось прочитать переключатель 3!</translation>
    </message>
    <message>
        <source>Failed to read SW5 data!</source>
        <translation>Не удалось прочитать переключатель 5!</translation>
    </message>
    <message>
        <source>Failed to read SW6 data!</source>
        <translation>Не удалось прочитать переключатель 6!</translation>
    </message>
    <message>
        <source>Failed to read SW7 data!</source>
        <translation>Не удалось прочитать переключатель 7!</translation>
    </message>
    <message>
        <source>Failed to read SW51 data!</source>
        <translation>Не удалось прочитать переключатель 51!</translation>
    </message>
    <message>
        <source>Failed to read IFSW1 data!</source>
        <translation>Не удалось прочитать переключатель интерфейса 1!</translation>
    </message>
    <message>
        <source>Failed to read IFSW2 data!</source>
        <translation>Не удалось прочитать переключатель интерфейса 2!</translation>
    </message>
    <message>
        <source>Failed to read IFSW3 data!</source>
        <translation>Не удалось прочитать переключатель интерфейса 3!</translation>
    </message>
    <message>
        <source>Failed to read IFSW4 data!</source>
        <translation>Не удалось прочитать переключатель интерфейса 4!</translation>
    </message>
    <message>
        <source>Failed to read track1 sentinal code!</source>
        <translation>Не удалось прочитать ограничители дорожки 1!</translation>
    </message>
    <message>
        <source>Failed to read track2 sentinal code!</source>
        <translation>Не удалось прочитать ограничители дорожки 2!</translation>
    </message>
    <message>
        <source>Failed to read track3 sentinal code!</source>
        <translation>Не удалось прочитать ограничители дорожки 3!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track1!</source>
        <translation>Не удалось задать ограничители дорожки 1!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track2!</source>
        <translation>Не удалось задать ограничители дорожки 2!</translation>
    </message>
    <message>
        <source>Failed to set sentinal character of track3!</source>
        <translation>Не удалось задать ограничители дорожки 3!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth connection mode!</source>
        <translation>Не удалось прочитать режим подключения Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth device name!</source>
        <translation>Не удалось прочитать имя устройства Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth PIN code!</source>
        <translation>Не удалось прочитать PIN-код Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read Bluetooth encryption infomation!</source>
        <translation>Не удалось прочитать параметры шифрования Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to read MSW1 data!</source>
        <translation>Не удалось передать переключатель памяти 1!</translation>
    </message>
    <message>
        <source>Failed to read MSW2 data!</source>
        <translation>Не удалось передать переключатель памяти 2!</translation>
    </message>
    <message>
        <source>Failed to read MSW3 data!</source>
        <translation>Не удалось передать переключатель памяти 3!</translation>
    </message>
    <message>
        <source>Failed to read MSW5 data!</source>
        <translation>Не удалось передать переключатель памяти 5!</translation>
    </message>
    <message>
        <source>Failed to read MSW6 data!</source>
        <translation>Не удалось передать переключатель памяти 6!</translation>
    </message>
    <message>
        <source>Failed to read MSW7 data!</source>
        <translation>Не удалось передать переключатель памяти 7!</translation>
    </message>
    <message>
        <source>Failed to read MSW8 data!</source>
        <translation>Не удалось передать переключатель памяти 8!</translation>
    </message>
    <message>
        <source>Failed to set initial command!</source>
        <translation>Не удалось войти в режим настройки!</translation>
    </message>
    <message>
        <source>Failed to set Bluetooth infomation!</source>
        <translation>Не удалось задать параметры Bluetooth!</translation>
    </message>
    <message>
        <source>Failed to set RF Interface!</source>
        <translation>Не удалось задать радиоинтерфейс!</translation>
    </message>
    <message>
        <source>Failed to write setting end command!</source>
        <translation>Не удалось выйти из режима настройки!</translation>
    </message>
    <message>
        <source>Failed to set serial infomation!</source>
        <translation>Не удалось задать параметры последовательного порта!</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (напр. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>HEXA (ex: &quot;0A 1F 10 4C&quot;)</source>
        <translation>HEX (напр. &quot;0A 1F 10 4C&quot;)</translation>
    </message>
    <message>
        <source>Virtual Memory Switch Manager</source>
        <translation>Переключатели памяти</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-изображения</translation>
    </message>
    <message>
        <source>You do not have permission to use %1. Ask your administrator to add your user to the &quot;%2&quot; group, then log out and in again.</source>
        <translation>У вас нет прав на использование %1. Попросите администратора добавить вашего пользователя в группу «%2», затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program and try again.</source>
        <translation>%1 занят другой программой. Закройте эту программу и повторите попытку.</translation>
    </message>
    <message>
        <source>%1 does not exist. Check the cable and the port name.</source>
        <translation>%1 не существует. Проверьте кабель и имя порта.</translation>
    </message>
    <message>
        <source>Fixed pauses (compatibility)</source>
        <translation>Фиксированные паузы (совместимость)</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Импорт…</translation>
    </message>
    <message>
        <source>Switch profile(*.json)|*.json||</source>
        <translation>Профиль переключателей(*.json)|*.json||</translation>
    </message>
    <message>
        <source>%1 was not imported: the field %2 is unknown or its value is refused.</source>
        <translation>%1 не импортирован: поле %2 неизвестно или его значение недопустимо.</translation>
    </message>
    <message>
        <source>%1 is not a switch profile that can be read.</source>
        <translation>%1 не является читаемым профилем переключателей.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Не удалось записать %1.</translation>
    </message>
    <message>
        <source>Failed to read RF interface!</source>
        <translation>Не удалось прочитать радиоинтерфейс!</translation>
    </message>
    <message>
        <source>As printed</source>
        <translation>Как при печати</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
</context>
<context>
    <name>halvery::CAddressCodeDlg</name>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-изображения</translation>
    </message>
    <message>
        <source>Address Code : </source>
        <translation>Код адреса : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Exists address!</source>
        <translation>Такой адрес уже есть!</translation>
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
        <translation>NV-изображения</translation>
    </message>
    <message>
        <source>Failed to load image file!</source>
        <translation>Не удалось загрузить файл изображения!</translation>
    </message>
    <message>
        <source>NV image area too small!</source>
        <translation>Недостаточно места в NV-памяти!</translation>
    </message>
    <message>
        <source>Without a BMP file being selected.</source>
        <translation>Не выбран файл BMP.</translation>
    </message>
    <message>
        <source>Do you want to remove all of selection?</source>
        <translation>Удалить все выбранные изображения?</translation>
    </message>
    <message>
        <source>Please select address!</source>
        <translation>Выберите адрес!</translation>
    </message>
    <message>
        <source>Cancel to download image.</source>
        <translation>Загрузка изображений отменена.</translation>
    </message>
    <message>
        <source>Saving print files are finished.</source>
        <translation>Файлы печати сохранены.</translation>
    </message>
    <message>
        <source>Failed to write the print file!</source>
        <translation>Не удалось записать файл печати!</translation>
    </message>
    <message>
        <source>The image list holds at most %1 pictures.</source>
        <translation>В списке может быть не более %1 изображений.</translation>
    </message>
    <message>
        <source>No free address code is left for the next picture.</source>
        <translation>Для следующего изображения нет свободного кода адреса.</translation>
    </message>
    <message>
        <source>The picture is too large for one NV image.</source>
        <translation>Изображение слишком велико для одного NV-изображения.</translation>
    </message>
    <message>
        <source>&lt;Images: %1/%2 - Memory: %3/%4 (Byte)&gt;</source>
        <translation>&lt;Изображения: %1/%2 - Память: %3/%4 (байт)&gt;</translation>
    </message>
    <message>
        <source>Image list</source>
        <translation>Список изображений</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Auto Addressing</source>
        <translation>Автоадресация</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Brightness </source>
        <translation>Яркость </translation>
    </message>
    <message>
        <source>NV Image List</source>
        <translation>NV-изображения в принтере</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Печать всех</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>Image Files(*.bmp)</source>
        <translation>Файлы изображений (*.bmp)</translation>
    </message>
    <message>
        <source>Print Files(*.prn)</source>
        <translation>Файлы печати (*.prn)</translation>
    </message>
</context>
<context>
    <name>halvery::CNvProgressDlg</name>
    <message>
        <source>Progressing...</source>
        <translation>Выполняется...</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-изображения</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CAdvancedMsrDlg</name>
    <message>
        <source>Advanced MSR Settings</source>
        <translation>Дополнительные настройки MSR</translation>
    </message>
    <message>
        <source>Sentinel</source>
        <translation>Ограничители</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Static Sentinal</source>
        <translation>Стандартные</translation>
    </message>
    <message>
        <source>Dynamic Sentinal</source>
        <translation>Свои</translation>
    </message>
    <message>
        <source>Track%1 Start Code</source>
        <translation>Начальный код дорожки %1</translation>
    </message>
    <message>
        <source>Track%1 End Code</source>
        <translation>Конечный код дорожки %1</translation>
    </message>
    <message>
        <source>ASCII (ex: &quot;START(1)&quot;)</source>
        <translation>ASCII (напр. &quot;START(1)&quot;)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CFirmwareDlg</name>
    <message>
        <source>Download progress</source>
        <translation>Ход загрузки</translation>
    </message>
    <message>
        <source>Status : </source>
        <translation>Состояние : </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Начать загрузку</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Firmware Download Manager</source>
        <translation>Загрузка прошивки</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CHalveryDlg</name>
    <message>
        <source>Virtual Memory </source>
        <translation>Переключатели </translation>
    </message>
    <message>
        <source>Switch Manager</source>
        <translation>памяти</translation>
    </message>
    <message>
        <source>NV Image Manager</source>
        <translation>NV-изображения</translation>
    </message>
    <message>
        <source>Firmware Manager</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Interface :</source>
        <translation>Интерфейс :</translation>
    </message>
    <message>
        <source>Serial / RS232C</source>
        <translation>Последовательный / RS232C</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Скорость :</translation>
    </message>
    <message>
        <source>TCP Port :</source>
        <translation>TCP-порт :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Биты данных :</translation>
    </message>
    <message>
        <source>Stop Bits :</source>
        <translation>Стоп-биты :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Чётность :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Управление потоком :</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Связь</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>НЕЧЁТ</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>ЧЁТ</translation>
    </message>
    <message>
        <source>Not connected USB printer!</source>
        <translation>USB-принтер не подключён!</translation>
    </message>
    <message>
        <source>About Halvery</source>
        <translation>О программе Halvery</translation>
    </message>
    <message>
        <source>Halvery</source>
        <translation>Halvery</translation>
    </message>
    <message>
        <source>Halvery %1 (program %2)</source>
        <translation>Halvery %1 (программа %2)</translation>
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
        <translation>Октет %1</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CMemorySwitchDlg</name>
    <message>
        <source>General Configuration</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Printing Density :</source>
        <translation>Плотность печати :</translation>
    </message>
    <message>
        <source>Printing Speed :</source>
        <translation>Скорость печати :</translation>
    </message>
    <message>
        <source>Default Code Page :</source>
        <translation>Кодовая страница :</translation>
    </message>
    <message>
        <source>Default Font Type :</source>
        <translation>Шрифт по умолчанию :</translation>
    </message>
    <message>
        <source>Printer Service :</source>
        <translation>Режим принтера :</translation>
    </message>
    <message>
        <source>A font(12x24)</source>
        <translation>Шрифт A (12x24)</translation>
    </message>
    <message>
        <source>B font(9x17)</source>
        <translation>Шрифт B (9x17)</translation>
    </message>
    <message>
        <source>C font(9x24)</source>
        <translation>Шрифт C (9x24)</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Чек</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Этикетка</translation>
    </message>
    <message>
        <source>Printer Configuration</source>
        <translation>Настройки принтера</translation>
    </message>
    <message>
        <source>Beep For Roll Paper End :</source>
        <translation>Сигнал при конце бумаги :</translation>
    </message>
    <message>
        <source>Beep Mode For Low Battery Status :</source>
        <translation>Сигнал при разряде батареи :</translation>
    </message>
    <message>
        <source>Double Byte Character Mode :</source>
        <translation>Двухбайтовые символы :</translation>
    </message>
    <message>
        <source>Black Mark Sensor :</source>
        <translation>Датчик чёрной метки :</translation>
    </message>
    <message>
        <source>Auto Power Off Time : </source>
        <translation>Автовыключение : </translation>
    </message>
    <message>
        <source>(Not Connected) </source>
        <translation>(без связи) </translation>
    </message>
    <message>
        <source>Auto Power Saving Time :</source>
        <translation>Энергосбережение :</translation>
    </message>
    <message>
        <source>(Connected) </source>
        <translation>(есть связь) </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>(KOREA C-5601)</source>
        <translation>(Корея C-5601)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>Сзади</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>(1~90 ex&gt; 30)</source>
        <translation>(1~90, напр. 30)</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>с</translation>
    </message>
    <message>
        <source>(10~255 ex&gt; 100)</source>
        <translation>(10~255, напр. 100)</translation>
    </message>
    <message>
        <source>Two-Dimensional Barcode</source>
        <translation>Двумерные штрихкоды</translation>
    </message>
    <message>
        <source>MSR Configuration</source>
        <translation>Настройки MSR</translation>
    </message>
    <message>
        <source>MSR Trigger :</source>
        <translation>Запуск MSR :</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Serial Interface Configuration</source>
        <translation>Последовательный интерфейс</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>Скорость :</translation>
    </message>
    <message>
        <source>Data Bits :</source>
        <translation>Биты данных :</translation>
    </message>
    <message>
        <source>Parity :</source>
        <translation>Чётность :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>Управление потоком :</translation>
    </message>
    <message>
        <source>RF Interface Configuration</source>
        <translation>Радиоинтерфейс</translation>
    </message>
    <message>
        <source>Select RF Interface Type</source>
        <translation>Тип радиоинтерфейса</translation>
    </message>
    <message>
        <source>Bluetooth Interface Configuration</source>
        <translation>Интерфейс Bluetooth</translation>
    </message>
    <message>
        <source>Authentication &amp;&amp; Encryption :</source>
        <translation>Аутентификация и шифрование :</translation>
    </message>
    <message>
        <source>Connection Mode :</source>
        <translation>Режим подключения :</translation>
    </message>
    <message>
        <source>PIN Code :</source>
        <translation>PIN-код :</translation>
    </message>
    <message>
        <source>Printer Name :</source>
        <translation>Имя принтера :</translation>
    </message>
    <message>
        <source>Enable Bluetooth Setting</source>
        <translation>Изменить настройки Bluetooth</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Mode 1</source>
        <translation>Режим 1</translation>
    </message>
    <message>
        <source>Mode 2</source>
        <translation>Режим 2</translation>
    </message>
    <message>
        <source>Mode 3</source>
        <translation>Режим 3</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>IC card mode</source>
        <translation>Режим IC-карт</translation>
    </message>
    <message>
        <source>Only Encription MSR</source>
        <translation>Только шифрованный MSR</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечёт</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чёт</translation>
    </message>
    <message>
        <source>Invalid HEXA Format!!</source>
        <translation>Неверный шестнадцатеричный формат!</translation>
    </message>
    <message>
        <source>Sentinel is invalid value (0x20~0x7F)</source>
        <translation>Недопустимый ограничитель (0x20~0x7F)</translation>
    </message>
    <message>
        <source>Sentinel length is over 10 ( length range : 1~10 )</source>
        <translation>Длина ограничителя больше 10 (допустимо: 1~10)</translation>
    </message>
</context>
<context>
    <name>halvery::ui::CStatusProgressDlg</name>
    <message>
        <source>Get Status</source>
        <translation>Чтение состояния</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
