<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>Messages</name>
        <message>
            <source>10001</source>
            <extracomment>Ошибка!</extracomment>
            <translation>Error!</translation>
        </message>
        <message>
            <source>10002</source>
            <extracomment>Невозможно отправить команду инициализации связи!</extracomment>
            <translation>Cannot send the link initialisation command!</translation>
        </message>
        <message>
            <source>10003</source>
            <extracomment>Неправильный заголовок полученного пакета!</extracomment>
            <translation>Wrong header in the received packet!</translation>
        </message>
        <message>
            <source>10004</source>
            <extracomment>Ошибка CRC в полученном пакете!</extracomment>
            <translation>CRC error in the received packet!</translation>
        </message>
        <message>
            <source>10005</source>
            <extracomment>Радиоприемное устройство (РПУ/РТР)</extracomment>
            <translation>Radio receiver unit (RPU/RTR)</translation>
        </message>
        <message>
            <source>10006</source>
            <extracomment>Модуль реле и оповещения (МРО)</extracomment>
            <translation>Relay and notification module (MRO)</translation>
        </message>
        <message>
            <source>10007</source>
            <extracomment>Невозможно отправить команду разрыва связи!</extracomment>
            <translation>Cannot send the link break command!</translation>
        </message>
        <message>
            <source>10008</source>
            <extracomment>Приборы марки Зорен отключены от линии USB!</extracomment>
            <translation>No Zoren units are connected to the USB line!</translation>
        </message>
        <message>
            <source>10009</source>
            <extracomment>Внимание!</extracomment>
            <translation>Attention!</translation>
        </message>
        <message>
            <source>10010</source>
            <extracomment>Подключено более 1 прибора марки Зорен! Оставьте только 1 прибор на линии USB!</extracomment>
            <translation>More than 1 Zoren unit is connected! Leave only 1 unit on the USB line!</translation>
        </message>
        <message>
            <source>10011</source>
            <extracomment>Обнаружен прибор марки Зорен на линии USB</extracomment>
            <translation>A Zoren unit was found on the USB line</translation>
        </message>
        <message>
            <source>10012</source>
            <extracomment>Вы действительно хотите выйти?</extracomment>
            <translation>Do you really want to quit?</translation>
        </message>
        <message>
            <source>10013</source>
            <extracomment>Системное сообщение</extracomment>
            <translation>System message</translation>
        </message>
        <message>
            <source>10014</source>
            <extracomment>Заводские настройки установлены</extracomment>
            <translation>Factory settings applied</translation>
        </message>
        <message>
            <source>10015</source>
            <extracomment>Связь с прибором разорвана</extracomment>
            <translation>Disconnected from the unit</translation>
        </message>
        <message>
            <source>10016</source>
            <extracomment>Идет чтение файла ПО...</extracomment>
            <translation>Reading the firmware file...</translation>
        </message>
        <message>
            <source>10017</source>
            <extracomment>Неверный формат файла - запись не доступна!</extracomment>
            <translation>Wrong file format - writing is not available!</translation>
        </message>
        <message>
            <source>10018</source>
            <extracomment>Несовпадение типа прибора - запись не доступна!</extracomment>
            <translation>Unit type mismatch - writing is not available!</translation>
        </message>
        <message>
            <source>10019</source>
            <extracomment>ПО для KLT-RPU</extracomment>
            <translation>Firmware for KLT-RPU</translation>
        </message>
        <message>
            <source>10020</source>
            <extracomment>ПО для KLT-MRO</extracomment>
            <translation>Firmware for KLT-MRO</translation>
        </message>
        <message>
            <source>10021</source>
            <extracomment>Файл ПО успешно прочитан</extracomment>
            <translation>Firmware file read successfully</translation>
        </message>
        <message>
            <source>10022</source>
            <extracomment>Запись ПО в прибор...%d %%</extracomment>
            <translation>Writing firmware to the unit...%d %%</translation>
        </message>
        <message>
            <source>10023</source>
            <extracomment>ПО успешно записано в прибор</extracomment>
            <translation>Firmware written to the unit successfully</translation>
        </message>
        <message>
            <source>10024</source>
            <extracomment>ПО не записано в прибор!</extracomment>
            <translation>Firmware not written to the unit!</translation>
        </message>
        <message>
            <source>10025</source>
            <extracomment>Выбранный режим работы прибора не соответствует текущему режиму! Необходимо произвести смену ПО</extracomment>
            <translation>The chosen operating mode does not match the unit's current mode! The firmware must be changed</translation>
        </message>
        <message>
            <source>10026</source>
            <extracomment>Удаление файла регистрации</extracomment>
            <translation>Deleting a registration file</translation>
        </message>
        <message>
            <source>10027</source>
            <extracomment>Файлы регистрации (*.rrg)|*.rrg</extracomment>
            <translation>Registration files (*.rrg)|*.rrg</translation>
        </message>
        <message>
            <source>10028</source>
            <extracomment>Вы уверены, что хотите удалить файл регистрации %s ?</extracomment>
            <translation>Are you sure you want to delete the registration file %s ?</translation>
        </message>
        <message>
            <source>10029</source>
            <extracomment>Файл регистрации успешно удален</extracomment>
            <translation>Registration file deleted successfully</translation>
        </message>
        <message>
            <source>10030</source>
            <extracomment>Введено недопустимое значение номера модуля!</extracomment>
            <translation>The module number entered is not valid!</translation>
        </message>
        <message>
            <source>10031</source>
            <extracomment>Чтение сведений о регистрации из файла</extracomment>
            <translation>Reading registration data from a file</translation>
        </message>
        <message>
            <source>10032</source>
            <extracomment>Открытие файла регистрации</extracomment>
            <translation>Opening a registration file</translation>
        </message>
        <message>
            <source>10033</source>
            <extracomment>Сведения о регистрации успешно считаны из файла</extracomment>
            <translation>Registration data read from the file successfully</translation>
        </message>
        <message>
            <source>10034</source>
            <extracomment>Чтение настроек реле из файла</extracomment>
            <translation>Reading relay settings from a file</translation>
        </message>
        <message>
            <source>10035</source>
            <extracomment>Открытие файла настроек реле</extracomment>
            <translation>Opening a relay settings file</translation>
        </message>
        <message>
            <source>10036</source>
            <extracomment>Файлы конфигурации (*.cfg)|*.cfg</extracomment>
            <translation>Configuration files (*.cfg)|*.cfg</translation>
        </message>
        <message>
            <source>10037</source>
            <extracomment>Файл настроек реле имеет неправильный размер! Невозможно считать настройки реле!</extracomment>
            <translation>The relay settings file has a wrong size! The relay settings cannot be read!</translation>
        </message>
        <message>
            <source>10038</source>
            <extracomment>Настройки реле успешно считаны</extracomment>
            <translation>Relay settings read successfully</translation>
        </message>
        <message>
            <source>10039</source>
            <extracomment>Для сохранения файла необходимо указать номер модуля и номер объекта!</extracomment>
            <translation>To save the file, enter the module number and the object number!</translation>
        </message>
        <message>
            <source>10040</source>
            <extracomment>Сохранение сведений о регистрации в файл</extracomment>
            <translation>Saving registration data to a file</translation>
        </message>
        <message>
            <source>10041</source>
            <extracomment>Сохранение файла регистрации</extracomment>
            <translation>Saving a registration file</translation>
        </message>
        <message>
            <source>10042</source>
            <extracomment>Файл с таким именем уже существует! Перезаписать данный файл?</extracomment>
            <translation>A file with this name already exists! Overwrite it?</translation>
        </message>
        <message>
            <source>10043</source>
            <extracomment>Сведения о регистрации успешно сохранены в файл</extracomment>
            <translation>Registration data saved to the file successfully</translation>
        </message>
        <message>
            <source>10044</source>
            <extracomment>Сохранение настроек реле в файл</extracomment>
            <translation>Saving relay settings to a file</translation>
        </message>
        <message>
            <source>10045</source>
            <extracomment>Настройки реле успешно сохранены в файл</extracomment>
            <translation>Relay settings saved to the file successfully</translation>
        </message>
        <message>
            <source>10046</source>
            <extracomment>Резервная копия успешно записана в прибор</extracomment>
            <translation>Backup written to the unit successfully</translation>
        </message>
        <message>
            <source>10047</source>
            <extracomment>Запись настроек реле в прибор...</extracomment>
            <translation>Writing relay settings to the unit...</translation>
        </message>
        <message>
            <source>10048</source>
            <extracomment>Настройки реле успешно записаны</extracomment>
            <translation>Relay settings written successfully</translation>
        </message>
        <message>
            <source>10049</source>
            <extracomment>Резервная копия успешно считана</extracomment>
            <translation>Backup read successfully</translation>
        </message>
        <message>
            <source>10050</source>
            <extracomment>Невозможно отправить команду инициализации записи!</extracomment>
            <translation>Cannot send the write initialisation command!</translation>
        </message>
        <message>
            <source>10051</source>
            <extracomment>Запись параметров в прибор...%d %%</extracomment>
            <translation>Writing parameters to the unit...%d %%</translation>
        </message>
        <message>
            <source>10052</source>
            <extracomment>Параметры успешно записаны</extracomment>
            <translation>Parameters written successfully</translation>
        </message>
        <message>
            <source>10053</source>
            <extracomment>Данные не записаны!</extracomment>
            <translation>Data not written!</translation>
        </message>
        <message>
            <source>10054</source>
            <extracomment>Невозможно отправить команду инициализации чтения!</extracomment>
            <translation>Cannot send the read initialisation command!</translation>
        </message>
        <message>
            <source>10055</source>
            <extracomment>Чтение параметров из прибора...%d %%</extracomment>
            <translation>Reading parameters from the unit...%d %%</translation>
        </message>
        <message>
            <source>10056</source>
            <extracomment>Нет ответа от прибора!</extracomment>
            <translation>No answer from the unit!</translation>
        </message>
        <message>
            <source>10057</source>
            <extracomment>Параметры успешно считаны</extracomment>
            <translation>Parameters read successfully</translation>
        </message>
        <message>
            <source>10058</source>
            <extracomment>Ошибка CRC! Данные не считаны!</extracomment>
            <translation>CRC error! Data not read!</translation>
        </message>
        <message>
            <source>10059</source>
            <extracomment>Начало работы программы</extracomment>
            <translation>Program started</translation>
        </message>
        <message>
            <source>10060</source>
            <extracomment>Языковые настройки изменены. Программа должна быть перезагружена.</extracomment>
            <translation>Language settings changed. The program must be restarted.</translation>
        </message>
        <message>
            <source>10061</source>
            <extracomment>Устанавливается связь с прибором...</extracomment>
            <translation>Connecting to the unit...</translation>
        </message>
        <message>
            <source>10062</source>
            <extracomment>Обнаружена более новая версия ПО, чем в приборе! Обновить ПО прибора?</extracomment>
            <translation>Newer firmware than the unit's was found! Update the unit's firmware?</translation>
        </message>
        <message>
            <source>10063</source>
            <extracomment>Новых версий ПО не найдено</extracomment>
            <translation>No newer firmware found</translation>
        </message>
        <message>
            <source>10064</source>
            <extracomment>Связь с прибором установлена</extracomment>
            <translation>Connected to the unit</translation>
        </message>
        <message>
            <source>10065</source>
            <extracomment>Не удалось установить связь с прибором!</extracomment>
            <translation>Could not connect to the unit!</translation>
        </message>
        <message>
            <source>10066</source>
            <extracomment>В папке Base не найдено файлов ПО для данного режима прибора</extracomment>
            <translation>No firmware files for this unit mode were found in the folder Base</translation>
        </message>
        <message>
            <source>10067</source>
            <extracomment>Ошибка открытия файла помощи %s</extracomment>
            <translation>Error opening the help file %s</translation>
        </message>
        <message>
            <source>10068</source>
            <extracomment>Сохранение файла отменено</extracomment>
            <translation>Saving the file cancelled</translation>
        </message>
        <message>
            <source>10069</source>
            <extracomment>Удаление файла отменено</extracomment>
            <translation>Deleting the file cancelled</translation>
        </message>
        <message>
            <source>10070</source>
            <extracomment>Чтение файла отменено</extracomment>
            <translation>Reading the file cancelled</translation>
        </message>
        <message>
            <source>10071</source>
            <extracomment>РПУ Зорен-КЛТ</extracomment>
            <translation>RPU Zoren-KLT</translation>
        </message>
        <message>
            <source>10072</source>
            <extracomment>РПУ-ZELK</extracomment>
            <translation>RPU-ZELK</translation>
        </message>
        <message>
            <source>10073</source>
            <extracomment>ПО для РПУ-ZELK</extracomment>
            <translation>Firmware for RPU-ZELK</translation>
        </message>
        <message>
            <source>10074</source>
            <extracomment>%d мин.</extracomment>
            <translation>%d min</translation>
        </message>
        <message>
            <source>10075</source>
            <extracomment>пост.</extracomment>
            <translation>const.</translation>
        </message>
        <message>
            <source>10076</source>
            <extracomment>%d с.</extracomment>
            <translation>%d s</translation>
        </message>
        <message>
            <source>10077</source>
            <extracomment>%d мин. %d с.</extracomment>
            <translation>%d min %d s</translation>
        </message>
        <message>
            <source>10078</source>
            <extracomment>%.1f с.</extracomment>
            <translation>%.1f s</translation>
        </message>
        <message>
            <source>10079</source>
            <extracomment>пост./ 1 c.</extracomment>
            <translation>const./ 1 s</translation>
        </message>
        <message>
            <source>10080</source>
            <extracomment>---/ 1 c.</extracomment>
            <translation>---/ 1 s</translation>
        </message>
        <message>
            <source>10081</source>
            <extracomment>---</extracomment>
            <translation>---</translation>
        </message>
        <message>
            <source>10082</source>
            <extracomment>Ошибка в данных, считанных с прибора (Байт №%d=%d). Программа завершает свою работу.</extracomment>
            <translation>Error in the data read from the unit (Byte No. %d=%d). The program ends.</translation>
        </message>
        <message>
            <source>10083</source>
            <extracomment>Связь с прибором потеряна!</extracomment>
            <translation>Connection to the unit lost!</translation>
        </message>
        <message>
            <source>10084</source>
            <extracomment>Не удалось получить данные из прибора!</extracomment>
            <translation>Could not get data from the unit!</translation>
        </message>
        <message>
            <source>10085</source>
            <extracomment>Ошибка записи данных в прибор!</extracomment>
            <translation>Error writing data to the unit!</translation>
        </message>
        <message>
            <source>10086</source>
            <extracomment>TunBox-RPU-KLT</extracomment>
            <translation>TunBox-RPU-KLT</translation>
        </message>
        <message>
            <source>10087</source>
            <extracomment>TunBox-RPU-ZELK</extracomment>
            <translation>TunBox-RPU-ZELK</translation>
        </message>
        <message>
            <source>10088</source>
            <extracomment>Не удалось прочитать файл %s: %s</extracomment>
            <translation>Could not read the file %s: %s</translation>
        </message>
        <message>
            <source>10089</source>
            <extracomment>Не удалось записать файл %s: %s</extracomment>
            <translation>Could not write the file %s: %s</translation>
        </message>
        <message>
            <source>10090</source>
            <extracomment>Не удалось удалить файл %s: %s</extracomment>
            <translation>Could not delete the file %s: %s</translation>
        </message>
        <message>
            <source>10091</source>
            <extracomment>Файл %s слишком большой и не может быть прочитан!</extracomment>
            <translation>The file %s is too large to be read!</translation>
        </message>
        <message>
            <source>10092</source>
            <extracomment>Файл %s не является файлом настроек реле: в нём меньше 96 строк!</extracomment>
            <translation>The file %s is not a relay settings file: it has fewer than 96 lines!</translation>
        </message>
        <message>
            <source>10093</source>
            <extracomment>Файл %s не является файлом настроек реле: строка %d не является целым числом!</extracomment>
            <translation>The file %s is not a relay settings file: line %d is not an integer!</translation>
        </message>
        <message>
            <source>10094</source>
            <extracomment>Недопустимое значение в файле настроек %s (Байт №%d=%d)! Файл не загружен.</extracomment>
            <translation>Invalid value in the settings file %s (Byte No. %d=%d)! The file was not loaded.</translation>
        </message>
        <message>
            <source>10095</source>
            <extracomment>Номер объекта не может содержать символы &quot;_&quot;, &quot;/&quot;, &quot;\&quot; и управляющие символы: он входит в имя файла!</extracomment>
            <translation>The object number cannot contain the characters &quot;_&quot;, &quot;/&quot;, &quot;\&quot; or control characters: it is part of the file name!</translation>
        </message>
        <message>
            <source>10096</source>
            <extracomment>Адрес прибора в системе не может содержать символы &quot;_&quot;, &quot;/&quot;, &quot;\&quot; и управляющие символы и оканчиваться на &quot;object&quot;: он входит в имя файла!</extracomment>
            <translation>The unit address in the system cannot contain the characters &quot;_&quot;, &quot;/&quot;, &quot;\&quot; or control characters, nor end in &quot;object&quot;: it is part of the file name!</translation>
        </message>
        <message>
            <source>10097</source>
            <extracomment>Код конфигурации не может содержать символы &quot;_&quot;, &quot;/&quot;, &quot;\&quot; и управляющие символы: он входит в имя файла!</extracomment>
            <translation>The configuration code cannot contain the characters &quot;_&quot;, &quot;/&quot;, &quot;\&quot; or control characters: it is part of the file name!</translation>
        </message>
        <message>
            <source>10098</source>
            <extracomment>Имя файла резервной копии слишком длинное! Сократите номер объекта.</extracomment>
            <translation>The backup file name is too long! Shorten the object number.</translation>
        </message>
        <message>
            <source>10099</source>
            <extracomment>Не удалось определить версию ПО по имени файла %s!</extracomment>
            <translation>Could not find the firmware version in the file name %s!</translation>
        </message>
        <message>
            <source>10100</source>
            <extracomment>Данные резервной копии повреждены: нужно 1792 числа от 0 до 255! Запись в прибор не выполнена.</extracomment>
            <translation>The backup data are damaged: 1792 numbers from 0 to 255 are needed! Nothing was written to the unit.</translation>
        </message>
        <message>
            <source>10101</source>
            <extracomment>Файл %s не является файлом резервной копии: строка %d не является целым числом!</extracomment>
            <translation>The file %s is not a backup file: line %d is not an integer!</translation>
        </message>
        <message>
            <source>10102</source>
            <extracomment>Проверка записанных данных...%d %%</extracomment>
            <translation>Verifying the written data...%d %%</translation>
        </message>
        <message>
            <source>10103</source>
            <extracomment>Данные в приборе не совпадают с записанными (%s): байт №%d записан как %d, прочитан %d!</extracomment>
            <translation>The data in the unit differ from what was written (%s): byte %d was written as %d and read back as %d!</translation>
        </message>
        <message>
            <source>10104</source>
            <extracomment>настройки реле</extracomment>
            <translation>relay settings</translation>
        </message>
        <message>
            <source>10105</source>
            <extracomment>память регистрации</extracomment>
            <translation>registration memory</translation>
        </message>
        <message>
            <source>10106</source>
            <extracomment>Сохранение резервной копии перед записью ПО...%d %%</extracomment>
            <translation>Saving a safety copy before writing the firmware...%d %%</translation>
        </message>
        <message>
            <source>10107</source>
            <extracomment>Резервная копия перед записью ПО сохранена: %s</extracomment>
            <translation>Safety copy saved before writing the firmware: %s</translation>
        </message>
        <message>
            <source>10108</source>
            <extracomment>Не удалось сохранить резервную копию перед записью ПО (%s). Записать ПО без резервной копии?</extracomment>
            <translation>The safety copy could not be made before writing the firmware (%s). Write the firmware without a safety copy?</translation>
        </message>
        <message>
            <source>10109</source>
            <extracomment>Прибор сообщает версию ПО %s, а записан файл ПО версии %s!</extracomment>
            <translation>The unit reports firmware version %s, but the firmware file written has version %s!</translation>
        </message>
        <message>
            <source>10110</source>
            <extracomment>Данные прибора отличаются от резервной копии, сохранённой перед записью ПО (%s). Записать резервную копию обратно в прибор?</extracomment>
            <translation>The unit's data differ from the safety copy saved before the firmware was written (%s). Write the copy back to the unit?</translation>
        </message>
        <message>
            <source>10111</source>
            <extracomment>Вместе с ПО изменился режим работы прибора, поэтому резервная копия в прибор не записывается. Она сохранена: %s</extracomment>
            <translation>The unit's operating mode changed with the firmware, so the safety copy is not written back. It is kept in: %s</translation>
        </message>
        <message>
            <source>10112</source>
            <extracomment>Ошибка в данных, считанных с прибора (Байт №%d=%d).</extracomment>
            <translation>Error in the data read from the unit (byte %d=%d).</translation>
        </message>
        <message>
            <source>10113</source>
            <extracomment>Записать в прибор заводские настройки этой страницы?</extracomment>
            <translation>Write the factory settings of this page to the unit?</translation>
        </message>
        <message>
            <source>10114</source>
            <extracomment>Прибор марки Зорен подключен к линии USB</extracomment>
            <translation>A Zoren unit was plugged in to the USB bus</translation>
        </message>
        <message>
            <source>10115</source>
            <extracomment>Прибор марки Зорен отключен от линии USB</extracomment>
            <translation>A Zoren unit was removed from the USB bus</translation>
        </message>
        <message>
            <source>10116</source>
            <extracomment>Записать в прибор ПО версии %s из файла %s? Сейчас в приборе ПО версии %s.</extracomment>
            <translation>Write firmware version %s from the file %s to the unit? The unit now runs firmware version %s.</translation>
        </message>
        <message>
            <source>10117</source>
            <extracomment>Файл %s содержит ПО для другого режима работы: прибор станет &quot;%s&quot; вместо &quot;%s&quot;. Записать ПО и сменить режим работы прибора?</extracomment>
            <translation>The file %s holds firmware for another operating mode: the unit becomes &quot;%s&quot; instead of &quot;%s&quot;. Write the firmware and change the unit's operating mode?</translation>
        </message>
        <message>
            <source>10118</source>
            <extracomment>Имя файла %s не соответствует шаблону имени файла резервной копии</extracomment>
            <translation>The name %s does not follow the pattern of backup file names</translation>
        </message>
        <message>
            <source>10119</source>
            <extracomment>не выбран</extracomment>
            <translation>not chosen</translation>
        </message>
        <message>
            <source>10120</source>
            <extracomment>да</extracomment>
            <translation>yes</translation>
        </message>
        <message>
            <source>10121</source>
            <extracomment>нет</extracomment>
            <translation>no</translation>
        </message>
        <message>
            <source>10122</source>
            <extracomment>Выход</extracomment>
            <translation>Output</translation>
        </message>
        <message>
            <source>10123</source>
            <extracomment>Настройка</extracomment>
            <translation>Setting</translation>
        </message>
        <message>
            <source>10124</source>
            <extracomment>Байт</extracomment>
            <translation>Byte</translation>
        </message>
        <message>
            <source>10125</source>
            <extracomment>Различий нет</extracomment>
            <translation>No differences</translation>
        </message>
        <message>
            <source>10126</source>
            <extracomment>Различий: %d</extracomment>
            <translation>Differences: %d</translation>
        </message>
        <message>
            <source>10127</source>
            <extracomment>Различающихся байтов: %d</extracomment>
            <translation>Differing bytes: %d</translation>
        </message>
        <message>
            <source>10128</source>
            <extracomment>Код конфигурации: %s — %s</extracomment>
            <translation>Configuration code: %s — %s</translation>
        </message>
        <message>
            <source>10129</source>
            <extracomment>Программа не расшифровывает память регистрации: показаны только число различающихся байтов, коды конфигурации и первые %d различий.</extracomment>
            <translation>The program does not interpret the registration memory: only the number of differing bytes, the configuration codes and the first %d differences are shown.</translation>
        </message>
        <message>
            <source>10130</source>
            <extracomment>Страница</extracomment>
            <translation>Page</translation>
        </message>
        <message>
            <source>10131</source>
            <extracomment>Прибор</extracomment>
            <translation>Unit</translation>
        </message>
        <message>
            <source>10132</source>
            <extracomment>Память регистрации</extracomment>
            <translation>Registration memory</translation>
        </message>
        <message>
            <source>10133</source>
            <extracomment>Режимы реле и выхода ОК</extracomment>
            <translation>Relay and OC output modes</translation>
        </message>
        <message>
            <source>10134</source>
            <extracomment>Режимы реле и выхода ОК (РПУ в автономном режиме)</extracomment>
            <translation>Relay and OC output modes (RPU in autonomous work)</translation>
        </message>
        <message>
            <source>10135</source>
            <extracomment>Сравнение (%s): %s и %s</extracomment>
            <translation>Comparison (%s): %s and %s</translation>
        </message>
        <message>
            <source>10136</source>
            <extracomment>Сравнение выполнено. %s</extracomment>
            <translation>Comparison done. %s</translation>
        </message>
        <message>
            <source>10137</source>
            <extracomment>Чтение данных прибора для сравнения...%d %%</extracomment>
            <translation>Reading the unit's data to compare...%d %%</translation>
        </message>
        <message>
            <source>10138</source>
            <extracomment>Выберите файл для сравнения</extracomment>
            <translation>Choose a file to compare</translation>
        </message>
        <message>
            <source>10139</source>
            <extracomment>Выберите первый файл для сравнения</extracomment>
            <translation>Choose the first file to compare</translation>
        </message>
        <message>
            <source>10140</source>
            <extracomment>Выберите второй файл для сравнения</extracomment>
            <translation>Choose the second file to compare</translation>
        </message>
        <message>
            <source>10141</source>
            <extracomment>Сохранение результатов сравнения</extracomment>
            <translation>Saving the comparison</translation>
        </message>
        <message>
            <source>10142</source>
            <extracomment>Текстовые файлы (*.txt)|*.txt</extracomment>
            <translation>Text files (*.txt)|*.txt</translation>
        </message>
        <message>
            <source>10143</source>
            <extracomment>Результаты сравнения сохранены в файл</extracomment>
            <translation>The comparison is saved to the file</translation>
        </message>
        <message>
            <source>10144</source>
            <extracomment>Протокол пусконаладочных работ</extracomment>
            <translation>Commissioning report</translation>
        </message>
        <message>
            <source>10145</source>
            <extracomment>Программа:</extracomment>
            <translation>Program:</translation>
        </message>
        <message>
            <source>10146</source>
            <extracomment>Дата и время:</extracomment>
            <translation>Date and time:</translation>
        </message>
        <message>
            <source>10147</source>
            <extracomment>Тип прибора:</extracomment>
            <translation>Unit type:</translation>
        </message>
        <message>
            <source>10148</source>
            <extracomment>Версия ПО:</extracomment>
            <translation>Firmware version:</translation>
        </message>
        <message>
            <source>10149</source>
            <extracomment>Режим работы прибора:</extracomment>
            <translation>Operating mode:</translation>
        </message>
        <message>
            <source>10150</source>
            <extracomment>Код конфигурации:</extracomment>
            <translation>Configuration code:</translation>
        </message>
        <message>
            <source>10151</source>
            <extracomment>Радиоприемное устройство (РПУ)</extracomment>
            <translation>Radio receiver unit (RPU)</translation>
        </message>
        <message>
            <source>10152</source>
            <extracomment>Ретранслятор + модуль реле (РТР)</extracomment>
            <translation>Repeater + relay module (RTR)</translation>
        </message>
        <message>
            <source>10153</source>
            <extracomment>Модуль реле и оповещения (МРО)</extracomment>
            <translation>Relay and notification module (MRO)</translation>
        </message>
        <message>
            <source>10154</source>
            <extracomment>Демонстрационный режим (без прибора)</extracomment>
            <translation>Demo mode (no unit)</translation>
        </message>
        <message>
            <source>10155</source>
            <extracomment>Объект:</extracomment>
            <translation>Site:</translation>
        </message>
        <message>
            <source>10156</source>
            <extracomment>Инженер:</extracomment>
            <translation>Engineer:</translation>
        </message>
        <message>
            <source>10157</source>
            <extracomment>Подпись:</extracomment>
            <translation>Signature:</translation>
        </message>
        <message>
            <source>10158</source>
            <extracomment>Чтение данных прибора для отчёта...%d %%</extracomment>
            <translation>Reading the unit's data for the report...%d %%</translation>
        </message>
        <message>
            <source>10159</source>
            <extracomment>Сохранение отчёта в файл</extracomment>
            <translation>Saving the report to a file</translation>
        </message>
        <message>
            <source>10160</source>
            <extracomment>Документы PDF (*.pdf)|*.pdf</extracomment>
            <translation>PDF documents (*.pdf)|*.pdf</translation>
        </message>
        <message>
            <source>10161</source>
            <extracomment>Отчёт сохранён в файл %s</extracomment>
            <translation>The report is saved to the file %s</translation>
        </message>
        <message>
            <source>10162</source>
            <extracomment>Отчёт отправлен на печать</extracomment>
            <translation>The report is sent to the printer</translation>
        </message>
        <message>
            <source>10163</source>
            <extracomment>Печать отменена</extracomment>
            <translation>Printing cancelled</translation>
        </message>
    </context>
</TS>
