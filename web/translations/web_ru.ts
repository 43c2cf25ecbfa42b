<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>web</name>
    <message>
        <source>cannot start: %1</source>
        <translation>не удаётся запустить: %1</translation>
    </message>
    <message>
        <source>The lesson stopped: %1</source>
        <translation>Урок остановлен: %1</translation>
    </message>
    <message>
        <source>The lesson could not load its program from the server: %1</source>
        <translation>Урок не смог загрузить свою программу с сервера: %1</translation>
    </message>
    <message>
        <source>This browser cannot run the lessons: it has no WebAssembly.</source>
        <translation>Этот браузер не может запустить уроки: в нём нет WebAssembly.</translation>
    </message>
    <message>
        <source>Plane lessons</source>
        <translation>Уроки на плоскости</translation>
    </message>
    <message>
        <source>Small lessons on the coordinate plane. Move the bars at the left of each plane: every move redraws what depends on it at once.</source>
        <translation>Небольшие уроки на координатной плоскости. Двигайте полосы слева от плоскости: каждое движение сразу перерисовывает всё, что от него зависит.</translation>
    </message>
</context>
</TS>
