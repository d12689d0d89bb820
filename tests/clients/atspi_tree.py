"""Reads Varnhold's window as a screen reader does, through at-spi2, prints its tree (role and
name of every node shown) and checks that every control says what it is."""
import sys
import time

import pyatspi


def find_window(timeout=90):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and (app.name or '').lower() == 'varnhold':
                for frame in app:
                    if frame is not None and frame.getRoleName() == 'frame':
                        return frame
        time.sleep(0.2)
    sys.exit('no window of an application named Varnhold appeared on the accessibility bus')


def walk(node, depth, nodes):
    if node is None:
        return
    shown = node.getState().contains(pyatspi.STATE_SHOWING)
    if not shown and depth > 0:
        return
    nodes.append((depth, node.getRoleName(), node.name or ''))
    for index in range(min(node.childCount, 400)):
        walk(node.getChildAtIndex(index), depth + 1, nodes)


def main():
    frame = find_window()
    # The first reading of the library may still be going on: the Head picker fills when it is in.
    deadline = time.monotonic() + 60
    while True:
        nodes = []
        walk(frame, 0, nodes)
        heads = [i for i, (_, role, name) in enumerate(nodes) if role == 'list' and name == 'Variants of Head']
        if heads and any(name.startswith('Head: ') and name != 'Head: none'
                         for _, role, name in nodes if role == 'list item'):
            break
        if time.monotonic() > deadline:
            break
        time.sleep(0.3)
    for depth, role, name in nodes:
        print('  ' * depth + f'{role}: {name}')

    faults = []
    controls = {'push button', 'list', 'list item', 'image', 'check box', 'combo box', 'toggle button'}
    for _, role, name in nodes:
        if role in controls and not name.strip():
            faults.append(f'a {role} without a name')
    names = {(role, name) for _, role, name in nodes}
    for wanted in [('push button', 'Nudge up'), ('push button', 'Nudge right'), ('push button', 'Nudge down'),
                   ('push button', 'Nudge left'), ('list', 'Variants of Head'), ('list', 'Variants of Torso'),
                   ('list', 'Body part drawing order'), ('image', 'The character, magnified'),
                   ('image', 'The character at 1×, on the background'), ('list item', 'Head: none')]:
        if wanted not in names:
            faults.append(f'no {wanted[0]} named "{wanted[1]}"')
    heads = [name for _, role, name in nodes if role == 'list item' and name.startswith('Head: ')]
    if not any(name.endswith(('.png', '.bmp')) for name in heads):
        faults.append(f'the Head picker names no file: {heads}')
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f'{len(nodes)} nodes, {len(heads)} heads', file=sys.stderr)
    sys.exit(1 if faults else 0)


main()
