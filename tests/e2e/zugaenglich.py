#!/usr/bin/python3
# Reads the program's windows as a screen reader does, through the accessibility bus.
#   zugaenglich.py fokus               every focused object as "role|name", one a line
#   zugaenglich.py text                the text of the focused text object
#   zugaenglich.py mitte ROLLE NAME    "x y", the screen middle of the first showing object
#                                      of that role and name (for a mouse click)
#   zugaenglich.py zustand             every focused object as "role|name|states", the states'
#                                      names sorted and joined by blanks ("enabled" is missing
#                                      from an unavailable one)
#   zugaenglich.py aktiv               every active window as "role|name", one a line
#   zugaenglich.py caret               the caret offset in the focused text object
#   zugaenglich.py einfuegen TEXT      inserts TEXT at the caret of the focused text object
#                                      through the bus, as any program on the desktop may:
#                                      "eingefuegt" or "abgelehnt", or "kein" where the object
#                                      offers no editing
#   zugaenglich.py ereignisse PID      from now on every change of state or name the program
#                                      reports, as "state|value|role|name" ("accessible-name"
#                                      for a name), one a line, "bereit" first; ends when the
#                                      process PID (the script) has ended
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def objekte(o, tiefe=0):
    yield o
    if tiefe > 40:
        return
    for i in range(o.get_child_count()):
        k = o.get_child_at_index(i)
        if k is not None:
            yield from objekte(k, tiefe + 1)


def programm():
    d = Atspi.get_desktop(0)
    for i in range(d.get_child_count()):
        a = d.get_child_at_index(i)
        if a is not None and a.get_name() == "Brevantolin":
            return a
    return None


def hat(o, zustand):
    return o.get_state_set().contains(zustand)


def fokussiert(a):
    # The viewport of an editor is reported beside it as a nameless filler.
    return [o for o in objekte(a) if hat(o, Atspi.StateType.FOCUSED) and o.get_role_name() != "filler"]


def ereignisse(wer):
    import os

    from gi.repository import GLib

    def gemeldet(e):
        try:
            if e.source.get_application().get_name() != "Brevantolin":
                return
            zustand = e.type.rsplit(":", 1)[-1]
            print(f"{zustand}|{e.detail1}|{e.source.get_role_name()}|{e.source.get_name()}", flush=True)
        except GLib.Error:
            pass

    def weiter():
        try:
            os.kill(wer, 0)
            return True
        except OSError:
            Atspi.event_quit()
            return False

    horcher = Atspi.EventListener.new(gemeldet)
    horcher.register("object:state-changed")
    horcher.register("object:property-change:accessible-name")
    print("bereit", flush=True)
    GLib.timeout_add(100, weiter)
    Atspi.event_main()
    return 0


def main():
    if sys.argv[1] == "ereignisse":
        return ereignisse(int(sys.argv[2]))
    a = programm()
    if a is None:
        return 1
    befehl = sys.argv[1]
    if befehl == "fokus":
        for o in fokussiert(a):
            print(f"{o.get_role_name()}|{o.get_name()}")
    elif befehl == "text":
        for o in fokussiert(a):
            if "Text" in o.get_interfaces():
                print(Atspi.Text.get_text(o, 0, Atspi.Text.get_character_count(o)))
                break
    elif befehl == "mitte":
        for o in objekte(a):
            if o.get_role_name() == sys.argv[2] and o.get_name() == sys.argv[3] and hat(o, Atspi.StateType.SHOWING):
                r = o.get_extents(Atspi.CoordType.SCREEN)
                print(r.x + r.width // 2, r.y + r.height // 2)
                break
    elif befehl == "zustand":
        for o in fokussiert(a):
            zustaende = sorted(s.value_nick for s in o.get_state_set().get_states())
            print(f"{o.get_role_name()}|{o.get_name()}|{' '.join(zustaende)}")
    elif befehl == "aktiv":
        for i in range(a.get_child_count()):
            o = a.get_child_at_index(i)
            if o is not None and hat(o, Atspi.StateType.ACTIVE):
                print(f"{o.get_role_name()}|{o.get_name()}")
    elif befehl == "einfuegen":
        for o in fokussiert(a):
            if "Text" not in o.get_interfaces():
                continue
            if "EditableText" not in o.get_interfaces():
                print("kein")
            else:
                try:
                    ok = Atspi.EditableText.insert_text(o, Atspi.Text.get_caret_offset(o), sys.argv[2], len(sys.argv[2]))
                except Exception:
                    ok = False
                print("eingefuegt" if ok else "abgelehnt")
            break
    elif befehl == "caret":
        for o in fokussiert(a):
            if "Text" in o.get_interfaces():
                print(Atspi.Text.get_caret_offset(o))
                break
    return 0


sys.exit(main())
