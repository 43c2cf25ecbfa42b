<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>slopeplot</name>
    <message>
        <source>coefficient b</source>
        <translation>coefficient b</translation>
    </message>
    <message>
        <source>the slope b of y = b·x + c, from −10 to 10</source>
        <translation>the slope b of y = b·x + c, from −10 to 10</translation>
    </message>
    <message>
        <source>coefficient c</source>
        <translation>coefficient c</translation>
    </message>
    <message>
        <source>the intercept c of y = b·x + c, from −10 to 10</source>
        <translation>the intercept c of y = b·x + c, from −10 to 10</translation>
    </message>
    <message>
        <source>coordinate plane</source>
        <translation>coordinate plane</translation>
    </message>
    <message>
        <source>The line %1.</source>
        <translation>The line %1.</translation>
    </message>
</context>
</TS>
