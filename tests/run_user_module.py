"""Runs exported programs as a user runs them: python3 USER.py, from another folder, in a real Tk.

Usage: run_user_module.py QUILLFORM_GEN [DESIGN.json...]

For each design (the ones given and a few of its own) the generator writes
NAME_ui.py and, with --user-module NAME_ui, NAME.py into a fresh folder. The
user module is then edited as a user would fill it (every print of a
handler says "用户:" first) and started with python3 from a different
folder, by a path relative to it. A sitecustomize module on PYTHONPATH takes the place of Tk's main
loop: it finds the object the main block built, checks its class is the
user's subclass and defines every handler method itself, calls each of them
(with a fake event where it takes one, waiting for the thread a click starts)
and a button's command through Tk, and reports what each printed. The
expectations come from the design alone.
"""
import json
import os
import subprocess
import sys
import tempfile

EVENTS = ["被鼠标左键单击", "被鼠标左键按下", "被鼠标左键放开", "被鼠标左键双击", "被鼠标右键按下", "被鼠标右键放开",
          "被鼠标右键双击", "按下某键", "放开某键", "获得焦点", "失去焦点", "尺寸被改变", "鼠标进入组件", "鼠标离开组件",
          "鼠标在组件上移动", "鼠标滚轮被滚动", "值被改变"]
THREADED = (0, 3, 4, 6)
# What each row's handler prints for the fake event below; a threaded row's
# two methods print the same.
OUTPUT = {
    0: "鼠标左键单击", 1: "被鼠标左键按下", 2: "被鼠标左键放开", 3: "被鼠标左键双击", 4: "被鼠标右键按下",
    5: "被鼠标右键放开", 6: "被鼠标右键双击", 7: "按下的按键名：a|38", 8: "放开的按键名：a|38", 9: "组件获得了焦点",
    10: "组件失去了焦点", 11: "组件尺寸被改变|新宽度：5|新高度：6", 12: "鼠标进入组件", 13: "鼠标离开组件",
    14: "鼠标在组件上移动|3,4", 15: "滚轮向前滚了|120", 16: "值被改变",
}
VALUE_CHANGED_KINDS = ("列表框", "组合框", "微调框", "滑块")
USER_MARK = "用户:"

# Replaces Tk's main loop in the user's program: checks, then ends it.
HOOK = r'''
import contextlib, inspect, io, json, os, sys, threading, tkinter

class FakeEvent:
    keysym, keycode, width, height, x, y, delta = "a", 38, 5, 6, 3, 4, 120

def reached(call):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        try:
            call()
        except Exception as error:
            print("raised", repr(error))
        for thread in threading.enumerate():
            if thread is not threading.current_thread():
                thread.join()
    return out.getvalue()

def mainloop(root, n=0):
    expected = json.loads(os.environ["QUILLFORM_EXPECTED"])
    main = sys.modules["__main__"]
    apps = [value for value in vars(main).values()
            if not isinstance(value, type) and any(c.__name__ == "Quillform" for c in type(value).__mro__)]
    result = {"apps": [type(app).__name__ for app in apps], "outputs": {}, "commands": {}}
    if len(apps) == 1:
        app = apps[0]
        with contextlib.redirect_stdout(io.StringIO()):
            root.update()
        result["defined"] = sorted(name for name, value in vars(type(app)).items() if inspect.isfunction(value))
        result["bases"] = [base.__name__ for base in type(app).__bases__]
        for name in expected["methods"]:
            method = getattr(app, name, None)
            if method is None:
                continue
            takes_event = len(inspect.signature(method).parameters) > 0
            result["outputs"][name] = reached(lambda: method(FakeEvent()) if takes_event else method())
        for name in expected["commands"]:
            result["commands"][name] = reached(getattr(app, name).invoke)
    sys.__stdout__.write("QUILLFORM_RESULT " + json.dumps(result) + "\n")
    sys.__stdout__.flush()
    root.destroy()

tkinter.Tk.mainloop = mainloop
'''


def entries(design):
    """The window and every shown component: name, whether Tk invokes its command, and the seventeen rows."""
    window = design.get("window", {})
    flags = list(window.get("events", [0] * 16)) + [0]
    flags[0] = 0  # the window has no left click
    found = [(window.get("name", "启动窗口"), False, flags)]
    ordinals = {}
    for component in design.get("components", []):
        kind = component["kind"]
        ordinals[kind] = ordinals.get(kind, 0) + 1
        if component.get("deleted", not component.get("visible", True)):
            continue
        changed = 1 if component.get("valueChanged") == 1 and kind in VALUE_CHANGED_KINDS else 0
        invoked = kind == "按钮" and component.get("disabled") != "真"
        found.append((component.get("name", f"{kind}{ordinals[kind]}"), invoked,
                      list(component.get("events", [0] * 16)) + [changed]))
    return found


def expectations(design):
    methods, commands = {}, {}
    for name, invoked, flags in entries(design):
        for row, flag in enumerate(flags):
            if flag != 1:
                continue
            handler = f"{name}_{EVENTS[row]}"
            methods[handler] = USER_MARK + OUTPUT[row] + "\n"
            if row in THREADED:
                methods[handler + "_线程"] = USER_MARK + OUTPUT[row] + "\n"
            if row == 0 and invoked:
                commands[name] = USER_MARK + OUTPUT[row] + "\n"
    return methods, commands


def every_handler_design():
    """Every kind with every row it has; the window with all of its rows."""
    kinds = ["标签", "编辑框", "按钮", "单选框", "复选框", "框架", "分组框", "列表框", "组合框", "微调框", "滑块", "进度条",
             "画布"]
    components = []
    for index, kind in enumerate(kinds):
        # The threaded rows wait a fraction of a second each: two kinds have them.
        threaded = kind in ("按钮", "标签")
        events = [1 if threaded or row not in THREADED else 0 for row in range(16)]
        component = {"kind": kind, "left": 10 + index * 5, "top": 10, "events": events}
        if kind in VALUE_CHANGED_KINDS:
            component["valueChanged"] = 1
        components.append(component)
    components[2]["name"] = "确定按钮"
    components[6]["parent"] = 6  # a group box in a frame
    components.append({"kind": "按钮", "deleted": True, "events": [1] * 16})
    return {"format": 2, "window": {"name": "主窗口", "events": [0] + [1] * 15}, "components": components}


def run(generator, label, design, module, hook_dir):
    failures = []
    text = json.dumps(design).encode()
    with tempfile.TemporaryDirectory() as program_dir, tempfile.TemporaryDirectory() as elsewhere:
        program = subprocess.run([generator], input=text, capture_output=True, check=True).stdout
        user = subprocess.run([generator, "--user-module", module + "_ui"], input=text, capture_output=True,
                              check=True).stdout
        with open(os.path.join(program_dir, module + "_ui.py"), "wb") as file:
            file.write(program)
        with open(os.path.join(program_dir, module + ".py"), "wb") as file:
            file.write(user.replace("print('".encode(), ("print('" + USER_MARK).encode()))
        methods, commands = expectations(design)
        env = dict(os.environ, PYTHONPATH=hook_dir, PYTHONDONTWRITEBYTECODE="1",
                   QUILLFORM_EXPECTED=json.dumps({"methods": sorted(methods), "commands": sorted(commands)}))
        # As a user types it in another folder: a path relative to there.
        script = os.path.relpath(os.path.join(program_dir, module + ".py"), elsewhere)
        ran = subprocess.run([sys.executable, script], cwd=elsewhere, env=env,
                             capture_output=True, timeout=120)
    what = f"{label} as {module}.py"
    results = [line for line in ran.stdout.decode(errors="replace").splitlines()
               if line.startswith("QUILLFORM_RESULT ")]
    if ran.returncode != 0 or len(results) != 1:
        return [f"{what}: status {ran.returncode}, {len(results)} main loops, stderr: "
                f"{ran.stderr.decode(errors='replace')[-1500:]}"]
    result = json.loads(results[0][len("QUILLFORM_RESULT "):])
    if result["apps"] != ["用户程序"]:
        return [f"{what}: the main block built {result['apps']}, not the user's subclass alone"]
    if result["bases"] != ["Quillform"]:
        failures.append(f"{what}: the subclass's bases are {result['bases']}")
    if result["defined"] != sorted(methods):
        failures.append(f"{what}: the subclass defines {result['defined']}, the design's handlers are "
                        f"{sorted(methods)}")
    for name, expected in methods.items():
        actual = result["outputs"].get(name)
        if actual != expected:
            failures.append(f"{what}: {name} printed {actual!r}, expected {expected!r}")
    for name, expected in commands.items():
        actual = result["commands"].get(name)
        if actual != expected:
            failures.append(f"{what}: {name}'s command printed {actual!r}, expected {expected!r}")
    if ran.stderr:
        failures.append(f"{what}: stderr: {ran.stderr.decode(errors='replace')[-1500:]}")
    return failures


def main():
    generator, paths = sys.argv[1], sys.argv[2:]
    cases = [("every handler", every_handler_design(), ["登录", "登 录-1.x"]),
             ("no handlers", {}, ["程序", "my program", "it's\\登录.v2"])]
    for path in paths:
        with open(path, encoding="utf-8") as file:
            cases.append((os.path.basename(path), json.load(file), ["登录"]))
    failures = []
    with tempfile.TemporaryDirectory() as hook_dir:
        with open(os.path.join(hook_dir, "sitecustomize.py"), "w", encoding="utf-8") as file:
            file.write(HOOK)
        for label, design, modules in cases:
            for module in modules:
                messages = run(generator, label, design, module, hook_dir)
                print(f"{'ok  ' if not messages else 'FAIL'} {label} as {module}.py", flush=True)
                failures += messages
    for message in failures:
        print(message)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
