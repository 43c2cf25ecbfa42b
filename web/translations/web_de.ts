<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>web</name>
    <message>
        <source>cannot start: %1</source>
        <translation>kann nicht starten: %1</translation>
    </message>
    <message>
        <source>The lesson stopped: %1</source>
        <translation>Die Lektion wurde angehalten: %1</translation>
    </message>
    <message>
        <source>The lesson could not load its program from the server: %1</source>
        <translation>Die Lektion konnte ihr Programm nicht vom Server laden: %1</translation>
    </message>
    <message>
        <source>This browser cannot run the lessons: it has no WebAssembly.</source>
        <translation>Dieser Browser kann die Lektionen nicht ausführen: Er hat kein WebAssembly.</translation>
    </message>
    <message>
        <source>Plane lessons</source>
        <translation>Lektionen in der Ebene</translation>
    </message>
    <message>
        <source>Small lessons on the coordinate plane. Move the bars at the left of each plane: every move redraws what depends on it at once.</source>
        <translation>Kleine Lektionen in der Koordinatenebene. Verschieben Sie die Balken links von jeder Ebene: Jede Bewegung zeichnet sofort neu, was von ihr abhängt.</translation>
    </message>
</context>
</TS>
