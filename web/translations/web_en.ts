<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>web</name>
    <message>
        <source>cannot start: %1</source>
        <translation>cannot start: %1</translation>
    </message>
    <message>
        <source>The lesson stopped: %1</source>
        <translation>The lesson stopped: %1</translation>
    </message>
    <message>
        <source>The lesson could not load its program from the server: %1</source>
        <translation>The lesson could not load its program from the server: %1</translation>
    </message>
    <message>
        <source>This browser cannot run the lessons: it has no WebAssembly.</source>
        <translation>This browser cannot run the lessons: it has no WebAssembly.</translation>
    </message>
    <message>
        <source>Plane lessons</source>
        <translation>Plane lessons</translation>
    </message>
    <message>
        <source>Small lessons on the coordinate plane. Move the bars at the left of each plane: every move redraws what depends on it at once.</source>
        <translation>Small lessons on the coordinate plane. Move the bars at the left of each plane: every move redraws what depends on it at once.</translation>
    </message>
</context>
</TS>
