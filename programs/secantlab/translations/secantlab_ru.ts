<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>secantlab</name>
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
        <source>abscissa of the point P0</source>
        <translation>абсцисса точки P0</translation>
    </message>
    <message>
        <source>x0, from −10 to 10 in steps of 0.05</source>
        <translation>x0, от −10 до 10 с шагом 0,05</translation>
    </message>
    <message>
        <source>abscissa of the point P1</source>
        <translation>абсцисса точки P1</translation>
    </message>
    <message>
        <source>x, from −10 to 10 in steps of 0.05: draws the secant through P0 and P1</source>
        <translation>x, от −10 до 10 с шагом 0,05: строит секущую через P0 и P1</translation>
    </message>
    <message>
        <source>secant</source>
        <translation>секушая</translation>
    </message>
    <message>
        <source>Shows the slope formula of the secant</source>
        <translation>Показывает формулу углового коэффициента секущей</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>касательная</translation>
    </message>
    <message>
        <source>Shows the slope formula of the tangent</source>
        <translation>Показывает формулу углового коэффициента касательной</translation>
    </message>
    <message>
        <source>K of the secant equals (y minus y0) divided by (x minus x0), equals delta y divided by delta x</source>
        <translation>K секущей равно (y минус y0), делённому на (x минус x0), равно дельта y, делённому на дельта x</translation>
    </message>
    <message>
        <source>The slope formula of the secant</source>
        <translation>Формула углового коэффициента секущей</translation>
    </message>
    <message>
        <source>K of the tangent equals the limit of delta y divided by delta x as delta x tends to 0</source>
        <translation>K касательной равно пределу дельта y, делённого на дельта x, при дельта x, стремящемся к 0</translation>
    </message>
    <message>
        <source>The slope formula of the tangent</source>
        <translation>Формула углового коэффициента касательной</translation>
    </message>
    <message>
        <source>coordinate plane</source>
        <translation>координатная плоскость</translation>
    </message>
    <message>
        <source>The line %1.</source>
        <translation>Прямая %1.</translation>
    </message>
    <message>
        <source>The point P0 at x0 = %1.</source>
        <translation>Точка P0 при x0 = %1.</translation>
    </message>
    <message>
        <source>The secant through P0 and P1, P1 at x = %1.</source>
        <translation>Секущая через P0 и P1, P1 при x = %1.</translation>
    </message>
</context>
</TS>
