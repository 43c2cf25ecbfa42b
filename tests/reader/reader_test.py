#!/usr/bin/python3
"""What a screen reader is told of a lesson on the Linux desktop, read through AT-SPI as Orca reads it.

Run inside a private session bus (dbus-run-session) on an X server of its own (xvfb-run):
    reader_test.py <program executable> <LANG, e.g. ru_RU.UTF-8>
The program starts in that language; the names of its bars, buttons, box and plane, the bars' value
texts, the box's change events and the chart's description must be in it.
"""
import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Debian 12's libatspi calls get_action_name deprecated but has no other name for it.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# What each part is called in each language: the names a reader says.
NAMES = {
    "tangentlab": {
        "ru": {"plane": "координатная плоскость", "ScrollBar1": "коэффициент a", "ScrollBar2": "коэффициент b",
               "ScrollBar3": "коэффициент c", "ScrollBar4": "абсцисса точки P0", "Edit1": "угловой коэффициент касательной"},
        "de": {"plane": "Koordinatenebene", "ScrollBar1": "Koeffizient a", "ScrollBar2": "Koeffizient b",
               "ScrollBar3": "Koeffizient c", "ScrollBar4": "Abszisse des Punktes P0", "Edit1": "Steigung der Tangente"},
        "en": {"plane": "coordinate plane", "ScrollBar1": "coefficient a", "ScrollBar2": "coefficient b",
               "ScrollBar3": "coefficient c", "ScrollBar4": "abscissa of the point P0", "Edit1": "slope of the tangent"},
    },
    "secantlab": {
        "ru": {"plane": "координатная плоскость", "ScrollBar2": "коэффициент b", "ScrollBar3": "коэффициент c",
               "ScrollBar4": "абсцисса точки P0", "ScrollBar5": "абсцисса точки P1", "Button1": "секушая",
               "Button2": "касательная"},
        "de": {"plane": "Koordinatenebene", "ScrollBar2": "Koeffizient b", "ScrollBar3": "Koeffizient c",
               "ScrollBar4": "Abszisse des Punktes P0", "ScrollBar5": "Abszisse des Punktes P1", "Button1": "Sekante",
               "Button2": "Tangente"},
        "en": {"plane": "coordinate plane", "ScrollBar2": "coefficient b", "ScrollBar3": "coefficient c",
               "ScrollBar4": "abscissa of the point P0", "ScrollBar5": "abscissa of the point P1", "Button1": "secant",
               "Button2": "tangent"},
    },
    "slopeplot": {
        "ru": {"plane": "координатная плоскость", "ScrollBar2": "коэффициент b", "ScrollBar3": "коэффициент c"},
        "de": {"plane": "Koordinatenebene", "ScrollBar2": "Koeffizient b", "ScrollBar3": "Koeffizient c"},
        "en": {"plane": "coordinate plane", "ScrollBar2": "coefficient b", "ScrollBar3": "coefficient c"},
    },
}
# The roles a reader announces for each kind of part, and the order in which each program creates them.
ROLES = {"ScrollBar": "scroll bar", "Button": "push button", "Edit": "text", "Image": "image", "Label": "label"}
PARTS = {
    "tangentlab": ["Label1", "ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar5", "Edit1"],
    "secantlab": ["ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar5", "Button1", "Button2", "Image2", "Image1"],
    "slopeplot": ["ScrollBar2", "ScrollBar3"],
}
SEPARATOR = {"ru": ",", "de": ",", "en": "."}
KEY_RIGHT = 0xFF53  # the X key symbol of the Right arrow

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, flush=True)
    return condition


def pump(until, seconds=10.0):
    """Runs the bus's events until until() holds or the time is up; returns whether it held."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


def find_application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if application is not None and application.get_name() == name:
            return application
    return None


def find_plane(accessible):
    """The chart: the part whose children are the controls (the first with a scroll bar among them)."""
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is None:
            continue
        if any(child.get_child_at_index(j).get_role_name() == "scroll bar" for j in range(child.get_child_count())):
            return child
        found = find_plane(child)
        if found is not None:
            return found
    return None


def press_right(times):
    for _ in range(times):
        Atspi.generate_keyboard_event(KEY_RIGHT, None, Atspi.KeySynthType.SYM)
        time.sleep(0.05)


def activate(window_part):
    """With no window manager on the server, a click is what gives the program's window the keyboard: on a part
    that a click leaves as it was (the plane, where it shows nothing)."""
    extents = Atspi.Component.get_extents(window_part, Atspi.CoordType.SCREEN)
    Atspi.generate_mouse_event(extents.x + extents.width - 5, extents.y + extents.height - 5, "b1c")


def focus(part):
    Atspi.Component.grab_focus(part)
    return pump(lambda: part.get_state_set().contains(Atspi.StateType.FOCUSED), 5)


def check_names(program, language, plane, parts):
    names = NAMES[program][language]
    check(plane.get_name() == names["plane"], f"the plane is called {plane.get_name()!r}, not {names['plane']!r}")
    for name, part in parts.items():
        role = next(r for kind, r in ROLES.items() if name.startswith(kind))
        check(part.get_role_name() == role, f"{name} is a {part.get_role_name()!r}, not a {role!r}")
        if name in names:
            check(part.get_name() == names[name], f"{name} is called {part.get_name()!r}, not {names[name]!r}")
        if part.get_state_set().contains(Atspi.StateType.SHOWING):
            check(part.get_name() != "" and part.get_description() != "", f"{name} has no name or no description")


def check_tangentlab(language, plane, parts):
    separator = SEPARATOR[language]
    bar, box = parts["ScrollBar1"], parts["Edit1"]
    check(bar.get_description() == "a = 0", f"the first bar at its start says {bar.get_description()!r}")
    # A reader speaks a description that changes on the focused control, and reads the plane's when asked.
    described = []
    on_description = Atspi.EventListener.new(lambda event: described.append(event.source))
    on_description.register("object:property-change:accessible-description")
    if not check(focus(bar), "the first bar takes no focus"):
        return
    press_right(1)
    check(pump(lambda: bar.get_description() == f"a = 0{separator}2"),
          f"after one Right step the first bar says {bar.get_description()!r}, not 'a = 0{separator}2'")
    press_right(4)
    check(pump(lambda: bar.get_description() == "a = 1"),
          f"after five Right steps the first bar says {bar.get_description()!r}, not 'a = 1'")
    check(Atspi.Value.get_current_value(bar) == 1.0,
          f"the first bar's value is {Atspi.Value.get_current_value(bar)}, not the lesson's a = 1")
    check(pump(lambda: "y = 1·x² + 0·x + 0" in plane.get_description()),
          f"the plane's description after a = 1 is {plane.get_description()!r}")
    check(pump(lambda: described.count(bar) >= 5), f"five steps told a reader of the bar's value text {described.count(bar)} times")
    check(described.count(plane) == 5, f"five steps told a reader of the plane's description {described.count(plane)} times")
    on_description.deregister("object:property-change:accessible-description")

    # The x0 bar places the point: the box's text changes, and a reader is told of it by the box itself.
    inserted = []
    listener = Atspi.EventListener.new(lambda event: inserted.append((event.source, event.any_data)))
    listener.register("object:text-changed:insert")
    if check(focus(parts["ScrollBar4"]), "the x0 bar takes no focus"):
        press_right(1)
        box_text = lambda: Atspi.Text.get_text(box, 0, -1)  # noqa: E731
        slope = f"0{separator}1"  # 2·a·x0 + b at x0 = 0.05
        check(pump(lambda: box_text() == slope), f"the box shows {box_text()!r}, not {slope!r}")
        check(pump(lambda: any(source == box and text == slope for source, text in inserted)),
              f"the box sent no text-changed event with {slope!r}: {[text for _, text in inserted]}")
        x0 = f"x0 = 0{separator}05"
        check(pump(lambda: x0 in plane.get_description()), f"the plane's description {plane.get_description()!r} lacks {x0!r}")
    listener.deregister("object:text-changed:insert")


def check_secantlab(language, plane, parts):
    for button, image in (("Button1", "Image2"), ("Button2", "Image1")):
        states = parts[button].get_state_set()
        check(states.contains(Atspi.StateType.EXPANDABLE) and not states.contains(Atspi.StateType.EXPANDED),
              f"{button} before its click is not a collapsed expandable button")
        actions = [Atspi.Action.get_action_name(parts[button], i) for i in range(Atspi.Action.get_n_actions(parts[button]))]
        if not check("Press" in actions, f"{button} has no Press action: {actions}"):
            continue
        Atspi.Action.do_action(parts[button], actions.index("Press"))
        check(pump(lambda: parts[button].get_state_set().contains(Atspi.StateType.EXPANDED)),
              f"{button} after its click is not expanded")
        check(pump(lambda: parts[image].get_state_set().contains(Atspi.StateType.SHOWING)),
              f"{image} is not shown after {button}'s click")


def main():
    executable, lang = sys.argv[1], sys.argv[2]
    program = os.path.basename(executable)
    language = lang.split("_")[0]
    if program not in NAMES or program not in PARTS or language not in NAMES[program]:
        print(f"reader_test.py has no names or parts of {program} in {language}: add them to NAMES and PARTS")
        return 1
    environment = dict(os.environ, LANG=lang, LC_ALL="", LC_MESSAGES="", LANGUAGE="", QT_QPA_PLATFORM="xcb",
                       QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # The accessibility bus and its registry up first (asking for the desktop starts them), so that the
    # program finds them as it starts rather than racing them.
    Atspi.get_desktop(0).get_child_count()
    process = subprocess.Popen([executable], env=environment)
    try:
        application = None
        plane = None

        def ready():
            nonlocal application, plane
            application = application or find_application(program)
            plane = find_plane(application) if application is not None else None
            return plane is not None and plane.get_child_count() == len(PARTS[program])

        if not check(pump(ready, 30), f"{program} did not show its plane to AT-SPI"):
            return 1
        parts = {name: plane.get_child_at_index(i) for i, name in enumerate(PARTS[program])}
        activate(plane)
        check_names(program, language, plane, parts)
        if program == "tangentlab":
            check_tangentlab(language, plane, parts)
        elif program == "secantlab":
            check_secantlab(language, plane, parts)
    finally:
        process.terminate()
        process.wait(10)
    print(f"{program} under {lang}: " + ("passed" if not failures else f"{len(failures)} failure(s)"), flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
