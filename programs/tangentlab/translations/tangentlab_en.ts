<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>tangentlab</name>
    <message>
        <source>tg(a) =</source>
        <translation>tg(a) =</translation>
    </message>
    <message>
        <source>Caption of the slope of the tangent</source>
        <translation>Caption of the slope of the tangent</translation>
    </message>
    <message>
        <source>coefficient a</source>
        <translation>coefficient a</translation>
    </message>
    <message>
        <source>a in y = a·x² + b·x + c, from −4 to 4 in steps of 0.2</source>
        <translation>a in y = a·x² + b·x + c, from −4 to 4 in steps of 0.2</translation>
    </message>
    <message>
        <source>coefficient b</source>
        <translation>coefficient b</translation>
    </message>
    <message>
        <source>b in y = a·x² + b·x + c, from −10 to 10</source>
        <translation>b in y = a·x² + b·x + c, from −10 to 10</translation>
    </message>
    <message>
        <source>coefficient c</source>
        <translation>coefficient c</translation>
    </message>
    <message>
        <source>c in y = a·x² + b·x + c, from −10 to 10</source>
        <translation>c in y = a·x² + b·x + c, from −10 to 10</translation>
    </message>
    <message>
        <source>abscissa of the point P0</source>
        <translation>abscissa of the point P0</translation>
    </message>
    <message>
        <source>x0, from −10 to 10 in steps of 0.05: where the tangent touches the parabola</source>
        <translation>x0, from −10 to 10 in steps of 0.05: where the tangent touches the parabola</translation>
    </message>
    <message>
        <source>abscissa of the point P1</source>
        <translation>abscissa of the point P1</translation>
    </message>
    <message>
        <source>x1, from −10 to 10 in steps of 0.05</source>
        <translation>x1, from −10 to 10 in steps of 0.05</translation>
    </message>
    <message>
        <source>slope of the tangent</source>
        <translation>slope of the tangent</translation>
    </message>
    <message>
        <source>tg(a), the slope of the tangent at P0</source>
        <translation>tg(a), the slope of the tangent at P0</translation>
    </message>
    <message>
        <source>coordinate plane</source>
        <translation>coordinate plane</translation>
    </message>
    <message>
        <source>The parabola %1.</source>
        <translation>The parabola %1.</translation>
    </message>
    <message>
        <source>The tangent at x0 = %1.</source>
        <translation>The tangent at x0 = %1.</translation>
    </message>
</context>
</TS>
