<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>tangentlab</name>
    <message>
        <source>tg(a) =</source>
        <translation>tg(a) =</translation>
    </message>
    <message>
        <source>Caption of the slope of the tangent</source>
        <translation>Подпись углового коэффициента касательной</translation>
    </message>
    <message>
        <source>coefficient a</source>
        <translation>коэффициент a</translation>
    </message>
    <message>
        <source>a in y = a·x² + b·x + c, from −4 to 4 in steps of 0.2</source>
        <translation>a в y = a·x² + b·x + c, от −4 до 4 с шагом 0,2</translation>
    </message>
    <message>
        <source>coefficient b</source>
        <translation>коэффициент b</translation>
    </message>
    <message>
        <source>b in y = a·x² + b·x + c, from −10 to 10</source>
        <translation>b в y = a·x² + b·x + c, от −10 до 10</translation>
    </message>
    <message>
        <source>coefficient c</source>
        <translation>коэффициент c</translation>
    </message>
    <message>
        <source>c in y = a·x² + b·x + c, from −10 to 10</source>
        <translation>c в y = a·x² + b·x + c, от −10 до 10</translation>
    </message>
    <message>
        <source>abscissa of the point P0</source>
        <translation>абсцисса точки P0</translation>
    </message>
    <message>
        <source>x0, from −10 to 10 in steps of 0.05: where the tangent touches the parabola</source>
        <translation>x0, от −10 до 10 с шагом 0,05: точка касания касательной и параболы</translation>
    </message>
    <message>
        <source>abscissa of the point P1</source>
        <translation>абсцисса точки P1</translation>
    </message>
    <message>
        <source>x1, from −10 to 10 in steps of 0.05</source>
        <translation>x1, от −10 до 10 с шагом 0,05</translation>
    </message>
    <message>
        <source>slope of the tangent</source>
        <translation>угловой коэффициент касательной</translation>
    </message>
    <message>
        <source>tg(a), the slope of the tangent at P0</source>
        <translation>tg(a), угловой коэффициент касательной в точке P0</translation>
    </message>
    <message>
        <source>coordinate plane</source>
        <translation>координатная плоскость</translation>
    </message>
    <message>
        <source>The parabola %1.</source>
        <translation>Парабола %1.</translation>
    </message>
    <message>
        <source>The tangent at x0 = %1.</source>
        <translation>Касательная в точке x0 = %1.</translation>
    </message>
</context>
</TS>
