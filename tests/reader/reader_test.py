#!/usr/bin/python3
"""What a screen reader is told of a lesson on the Linux desktop, read through AT-SPI as Orca reads it.

Run inside a private session bus (dbus-run-session) on an X server of its own (xvfb-run):
    reader_test.py <program executable> <LANG, e.g. ru_RU.UTF-8> <translations folder>...
The program starts in that language; the names of its bars, buttons, box and plane, the bars' value
texts, the box's change events and the chart's description must be in it. What each name must be comes
from the lesson's own catalogues (the translations folders given, <catalogue>_<language>.ts): the program
in English names every part by its source text, and in another language by that text's translation.
"""
import os
import subprocess
import sys
import time
import warnings
import xml.etree.ElementTree as ElementTree

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Debian 12's libatspi calls get_action_name deprecated but has no other name for it.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# The roles a reader announces for each kind of part.
ROLES = {"scroll bar", "push button", "text", "image", "label"}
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


def catalogue(folders, language):
    """What the catalogues of the folders say for the language: each source text and its translation
    (for English, each source text itself)."""
    texts = {}
    for folder in folders:
        for file in sorted(os.listdir(folder)):
            if not file.endswith(f"_{language}.ts"):
                continue
            for message in ElementTree.parse(os.path.join(folder, file)).iter("message"):
                source, translation = message.findtext("source"), message.findtext("translation")
                texts[source] = source if language == "en" else translation
    return texts


def check_names(language, texts, english, plane, parts):
    """english: the plane's and the parts' names as the program gives them in English, in creation order."""
    named = [plane] + parts
    check(len(english) == len(named), f"the program has {len(named) - 1} parts, {len(english) - 1} in English")
    for source, part in zip(english, named):
        wanted = texts.get(source)
        if not check(wanted, f"the {language} catalogue has no text for {source!r}"):
            continue
        check(part.get_name() == wanted, f"the {part.get_role_name()} {source!r} is called {part.get_name()!r}, not {wanted!r}")
    for part in parts:
        check(part.get_role_name() in ROLES, f"{part.get_name()!r} is a {part.get_role_name()!r}")
        if part.get_state_set().contains(Atspi.StateType.SHOWING):
            check(part.get_name() != "" and part.get_description() != "", f"{part.get_name()!r} has no name or no description")


def of_role(parts, role):
    return [part for part in parts if part.get_role_name() == role]


def check_tangentlab(language, plane, parts):
    separator = SEPARATOR[language]
    bars = of_role(parts, "scroll bar")
    bar, x0_bar, box = bars[0], bars[3], of_role(parts, "text")[0]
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
    if check(focus(x0_bar), "the x0 bar takes no focus"):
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
    # Each button reveals the picture created in its place among the pictures.
    for button, image in zip(of_role(parts, "push button"), of_role(parts, "image")):
        states = button.get_state_set()
        check(states.contains(Atspi.StateType.EXPANDABLE) and not states.contains(Atspi.StateType.EXPANDED),
              f"{button.get_name()!r} before its click is not a collapsed expandable button")
        actions = [Atspi.Action.get_action_name(button, i) for i in range(Atspi.Action.get_n_actions(button))]
        if not check("Press" in actions, f"{button} has no Press action: {actions}"):
            continue
        Atspi.Action.do_action(button, actions.index("Press"))
        check(pump(lambda: button.get_state_set().contains(Atspi.StateType.EXPANDED)),
              f"{button.get_name()!r} after its click is not expanded")
        check(pump(lambda: image.get_state_set().contains(Atspi.StateType.SHOWING)),
              f"{image.get_name()!r} is not shown after {button.get_name()!r}'s click")


def start(executable, lang):
    """The program started under lang, and its plane once every part the plane holds has shown itself."""
    program = os.path.basename(executable)
    environment = dict(os.environ, LANG=lang, LC_ALL="", LC_MESSAGES="", LANGUAGE="", QT_QPA_PLATFORM="xcb",
                       QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([executable], env=environment)
    found = {"application": None, "plane": None, "count": -1, "since": 0.0}

    def ready():
        found["application"] = found["application"] or find_application(program)
        plane = find_plane(found["application"]) if found["application"] is not None else None
        count = plane.get_child_count() if plane is not None else -1
        if count != found["count"]:
            found.update(plane=plane, count=count, since=time.monotonic())
        # The window builds its parts at once: a count that held for half a second is all of them.
        return count > 0 and time.monotonic() - found["since"] > 0.5

    plane = found["plane"] if pump(ready, 30) else None
    return process, plane


def stop(process):
    process.terminate()
    process.wait(10)


def parts_of(plane):
    return [plane.get_child_at_index(i) for i in range(plane.get_child_count())]


def main():
    executable, lang, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    program = os.path.basename(executable)
    language = lang.split("_")[0]
    texts = catalogue(folders, language)
    # The accessibility bus and its registry up first (asking for the desktop starts them), so that the
    # program finds them as it starts rather than racing them.
    Atspi.get_desktop(0).get_child_count()
    # The names in English are the catalogues' source texts: what each part must be called in the language.
    process, plane = start(executable, "en_US.UTF-8")
    try:
        if not check(plane is not None, f"{program} did not show its plane to AT-SPI in English"):
            return 1
        english = [plane.get_name()] + [part.get_name() for part in parts_of(plane)]
        if language != "en":
            stop(process)
            process, plane = start(executable, lang)
            if not check(plane is not None, f"{program} did not show its plane to AT-SPI under {lang}"):
                return 1
        parts = parts_of(plane)
        activate(plane)
        check_names(language, texts, english, plane, parts)
        if program == "tangentlab":
            check_tangentlab(language, plane, parts)
        elif program == "secantlab":
            check_secantlab(language, plane, parts)
    finally:
        stop(process)
    print(f"{program} under {lang}: " + ("passed" if not failures else f"{len(failures)} failure(s)"), flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
