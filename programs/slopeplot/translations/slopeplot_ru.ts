<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>slopeplot</name>
    <message>
        <source>coefficient b</source>
        <translation>коэффициент b</translation>
    </message>
    <message>
        <source>the slope b of y = b·x + c, from −10 to 10</source>
        <translation>угловой коэффициент b в y = b·x + c, от −10 до 10</translation>
    </message>
    <message>
        <source>coefficient c</source>
        <translation>коэффициент c</translation>
    </message>
    <message>
        <source>the intercept c of y = b·x + c, from −10 to 10</source>
        <translation>свободный член c в y = b·x + c, от −10 до 10</translation>
    </message>
    <message>
        <source>coordinate plane</source>
        <translation>координатная плоскость</translation>
    </message>
    <message>
        <source>The line %1.</source>
        <translation>Прямая %1.</translation>
    </message>
</context>
</TS>
