<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>secantlab</name>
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
        <source>abscissa of the point P0</source>
        <translation>abscissa of the point P0</translation>
    </message>
    <message>
        <source>x0, from −10 to 10 in steps of 0.05</source>
        <translation>x0, from −10 to 10 in steps of 0.05</translation>
    </message>
    <message>
        <source>abscissa of the point P1</source>
        <translation>abscissa of the point P1</translation>
    </message>
    <message>
        <source>x, from −10 to 10 in steps of 0.05: draws the secant through P0 and P1</source>
        <translation>x, from −10 to 10 in steps of 0.05: draws the secant through P0 and P1</translation>
    </message>
    <message>
        <source>secant</source>
        <translation>secant</translation>
    </message>
    <message>
        <source>Shows the slope formula of the secant</source>
        <translation>Shows the slope formula of the secant</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangent</translation>
    </message>
    <message>
        <source>Shows the slope formula of the tangent</source>
        <translation>Shows the slope formula of the tangent</translation>
    </message>
    <message>
        <source>K of the secant equals (y minus y0) divided by (x minus x0), equals delta y divided by delta x</source>
        <translation>K of the secant equals (y minus y0) divided by (x minus x0), equals delta y divided by delta x</translation>
    </message>
    <message>
        <source>The slope formula of the secant</source>
        <translation>The slope formula of the secant</translation>
    </message>
    <message>
        <source>K of the tangent equals the limit of delta y divided by delta x as delta x tends to 0</source>
        <translation>K of the tangent equals the limit of delta y divided by delta x as delta x tends to 0</translation>
    </message>
    <message>
        <source>The slope formula of the tangent</source>
        <translation>The slope formula of the tangent</translation>
    </message>
    <message>
        <source>coordinate plane</source>
        <translation>coordinate plane</translation>
    </message>
    <message>
        <source>The line %1.</source>
        <translation>The line %1.</translation>
    </message>
    <message>
        <source>The point P0 at x0 = %1.</source>
        <translation>The point P0 at x0 = %1.</translation>
    </message>
    <message>
        <source>The secant through P0 and P1, P1 at x = %1.</source>
        <translation>The secant through P0 and P1, P1 at x = %1.</translation>
    </message>
</context>
</TS>
