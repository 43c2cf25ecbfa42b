<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>slopeplot</name>
    <message>
        <source>coefficient b</source>
        <translation>Koeffizient b</translation>
    </message>
    <message>
        <source>the slope b of y = b·x + c, from −10 to 10</source>
        <translation>die Steigung b von y = b·x + c, von −10 bis 10</translation>
    </message>
    <message>
        <source>coefficient c</source>
        <translation>Koeffizient c</translation>
    </message>
    <message>
        <source>the intercept c of y = b·x + c, from −10 to 10</source>
        <translation>der Achsenabschnitt c von y = b·x + c, von −10 bis 10</translation>
    </message>
    <message>
        <source>coordinate plane</source>
        <translation>Koordinatenebene</translation>
    </message>
    <message>
        <source>The line %1.</source>
        <translation>Die Gerade %1.</translation>
    </message>
</context>
</TS>
