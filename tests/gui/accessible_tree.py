"""The editor's windows as a screen reader sees them, through the
accessibility bus: walks the accessible tree of the main window, the
overview, the review and the coding map, and lists every control that takes the focus
and shows but has no name. Opens the overview and the map through their
menu items' actions, as assistive software would.

Usage: accessible_tree.py PID   (exit 0: all named, 1: unnamed controls, 2: no window)
"""
import sys
import time

import pyatspi

PID = int(sys.argv[1])


def wait_for(find, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == PID:
                return app
        except Exception:
            continue
    return None


def frames(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount) if app.getChildAtIndex(i) is not None]


def frame_named(app, words):
    for f in frames(app):
        if words in (f.name or ""):
            return f
    return None


def nodes(node, path="", depth=0):
    """Every node beneath, with a readable path."""
    if depth > 30:
        return
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(min(count, 2000)):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is None:
            continue
        p = "%s/%s[%d]" % (path, child.getRoleName(), i)
        yield child, p
        yield from nodes(child, p, depth + 1)


def first_column_cell(node):
    """A tree's row is named by its first cell; empty value cells beside it are no control of their own."""
    try:
        cell = node.queryTableCell()
        return cell.position[1] == 0
    except Exception:
        pass
    try:
        parent = node.parent
        table = parent.queryTable()
        return table.getColumnAtIndex(node.getIndexInParent()) == 0
    except Exception:
        return True


def unnamed(window, label):
    missing = []
    focusable = 0
    for node, path in nodes(window, label):
        state = node.getState()
        if not (state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SHOWING)):
            continue
        role = node.getRole()
        if role in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM) and not first_column_cell(node):
            continue
        focusable += 1
        if not (node.name or "").strip():
            missing.append("%s (%s)" % (path, node.getRoleName()))
    return focusable, missing


def press(app, item_name):
    for node, _ in nodes(app):
        if node.getRole() == pyatspi.ROLE_MENU_ITEM and (node.name or "").replace("&", "").startswith(item_name):
            action = node.queryAction()
            for i in range(action.nActions):
                if action.getName(i).lower() in ("press", "click", "activate", "toggle"):
                    action.doAction(i)
                    return True
            if action.nActions:
                action.doAction(0)
                return True
    return False


def report(window, label):
    count, missing = unnamed(window, label)
    print("%s: %d focusable controls shown" % (label, count))
    for m in missing:
        print("  UNNAMED: " + m)
    return count, missing


def main():
    app = wait_for(application)
    if app is None:
        print("accessible_tree: the editor never joined the accessibility bus")
        return 2
    main_window = wait_for(lambda: frame_named(app, "Ver."))
    if main_window is None:
        print("accessible_tree: no main window among %s" % [f.name for f in frames(app)])
        return 2
    failures = []
    count, missing = report(main_window, "main window")
    failures += missing
    if count < 10:
        failures.append("main window: only %d focusable controls seen" % count)

    for item, title in (("Overview", "Overview"), ("Review changes", "Review changes"), ("Coding map", "Coding map")):
        if not press(app, item):
            failures.append("no menu item %s to open it" % item)
            continue
        window = wait_for(lambda: frame_named(app, title), 10)
        if window is None:
            failures.append("%s: the window did not open" % title)
            continue
        time.sleep(0.5)
        count, missing = report(window, title)
        failures += missing
        if count == 0:
            failures.append("%s: no focusable control seen" % title)
        if title == "Overview":
            # a check's row says whether it is on, and a ticked one is checked
            # (Qt 6.4 reports no "checkable" state for any control)
            checks = [(n.name, n.getState().contains(pyatspi.STATE_CHECKED)) for n, _ in nodes(window)
                      if (n.name or "").endswith((", on", ", off"))]
            print("Overview: %d rows with checks" % len(checks))
            if not checks:
                failures.append("Overview: no row says whether its check is on")
            for name, checked in checks:
                if checked != name.endswith(", on"):
                    failures.append("Overview: %r is %s" % (name, "checked" if checked else "not checked"))
    if title == "Coding map" and window is not None:
        # the map's bytes and bits are items a reader can name
        bits = [n for n, _ in nodes(window) if n.getRole() == pyatspi.ROLE_CHECK_BOX]
        print("Coding map: %d bit items" % len(bits))
        if len(bits) < 8:
            failures.append("Coding map: its bits are not items (%d found)" % len(bits))
        elif not bits[0].name.startswith("Bit 7"):
            failures.append("Coding map: the first bit is named %r" % bits[0].name)

    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
