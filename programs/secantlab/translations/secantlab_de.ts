<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>secantlab</name>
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
        <source>abscissa of the point P0</source>
        <translation>Abszisse des Punktes P0</translation>
    </message>
    <message>
        <source>x0, from −10 to 10 in steps of 0.05</source>
        <translation>x0, von −10 bis 10 in Schritten von 0,05</translation>
    </message>
    <message>
        <source>abscissa of the point P1</source>
        <translation>Abszisse des Punktes P1</translation>
    </message>
    <message>
        <source>x, from −10 to 10 in steps of 0.05: draws the secant through P0 and P1</source>
        <translation>x, von −10 bis 10 in Schritten von 0,05: zeichnet die Sekante durch P0 und P1</translation>
    </message>
    <message>
        <source>secant</source>
        <translation>Sekante</translation>
    </message>
    <message>
        <source>Shows the slope formula of the secant</source>
        <translation>Zeigt die Formel der Steigung der Sekante</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Shows the slope formula of the tangent</source>
        <translation>Zeigt die Formel der Steigung der Tangente</translation>
    </message>
    <message>
        <source>K of the secant equals (y minus y0) divided by (x minus x0), equals delta y divided by delta x</source>
        <translation>K der Sekante ist gleich (y minus y0) geteilt durch (x minus x0), gleich Delta y geteilt durch Delta x</translation>
    </message>
    <message>
        <source>The slope formula of the secant</source>
        <translation>Die Formel der Steigung der Sekante</translation>
    </message>
    <message>
        <source>K of the tangent equals the limit of delta y divided by delta x as delta x tends to 0</source>
        <translation>K der Tangente ist gleich dem Grenzwert von Delta y geteilt durch Delta x für Delta x gegen 0</translation>
    </message>
    <message>
        <source>The slope formula of the tangent</source>
        <translation>Die Formel der Steigung der Tangente</translation>
    </message>
    <message>
        <source>coordinate plane</source>
        <translation>Koordinatenebene</translation>
    </message>
    <message>
        <source>The line %1.</source>
        <translation>Die Gerade %1.</translation>
    </message>
    <message>
        <source>The point P0 at x0 = %1.</source>
        <translation>Der Punkt P0 bei x0 = %1.</translation>
    </message>
    <message>
        <source>The secant through P0 and P1, P1 at x = %1.</source>
        <translation>Die Sekante durch P0 und P1, P1 bei x = %1.</translation>
    </message>
</context>
</TS>
