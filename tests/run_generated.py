"""Runs generated programs in a real Tk and checks every widget against its design.

Usage: run_generated.py QUILLFORM_GEN [--random N] DESIGN.json...

For each design the generator's program is compiled, its Quillform class is
built on a fresh Tk root and updated once (no mainloop), and then each
visible component is found as an attribute and checked: widget class,
master, place() geometry, where it lies on the window's client area, the
text, items and range read back, the state, the bound event sequences and
the handler methods. The expectations are computed here from the design
alone, independently of the generator.
"""
import contextlib
import io
import json
import os
import random
import subprocess
import sys
import tkinter as tk

TEMPLATES = {  # caption, width, height
    "标签": ("标签", 72, 20),
    "编辑框": ("*", 120, 20),
    "按钮": ("按钮", 88, 32),
    "单选框": ("单选框", 64, 20),
    "复选框": ("复选框", 64, 20),
    "框架": ("", 160, 100),
    "分组框": ("分组框", 160, 100),
    "列表框": ("", 120, 80),
    "组合框": ("", 120, 24),
    "微调框": ("", 120, 24),
    "滑块": ("", 160, 44),
    "进度条": ("", 160, 20),
    "画布": ("", 160, 100),
}
CONTAINERS = ("框架", "分组框")
# Kinds with the value-changed row, and the virtual event it is bound to
# (None: the widget's command).
VALUE_CHANGED = {"列表框": "<<ListboxSelect>>", "组合框": "<<ComboboxSelected>>", "微调框": None, "滑块": None}
NO_FONT = ("框架", "滑块", "进度条", "画布")
RECORD_DEFAULTS = {
    "标签": {"alignment": "左对齐"},
    "编辑框": {"alignment": "左对齐", "inputMode": "正常输入", "multiline": "假", "scrollBars": "无", "disabled": "假"},
    "按钮": {"disabled": "假"},
    "单选框": {"disabled": "假", "checked": "假"},
    "复选框": {"disabled": "假", "checked": "假"},
    "框架": {"relief": "槽"},
    "分组框": {},
    "列表框": {"disabled": "假", "multiple": "假", "scrollBars": "无", "items": []},
    "组合框": {"disabled": "假", "readonly": "假", "items": []},
    "微调框": {"disabled": "假", "minimum": 0, "maximum": 100, "step": 1},
    "滑块": {"disabled": "假", "minimum": 0, "maximum": 100, "orientation": "横"},
    "进度条": {"maximum": 100, "value": 0, "orientation": "横"},
    "画布": {"background": "white"},
}
EVENTS = [  # handler suffix, Tk sequence
    ("被鼠标左键单击", None), ("被鼠标左键按下", "<Button-1>"), ("被鼠标左键放开", "<ButtonRelease-1>"),
    ("被鼠标左键双击", "<Double-Button-1>"), ("被鼠标右键按下", "<Button-3>"), ("被鼠标右键放开", "<ButtonRelease-3>"),
    ("被鼠标右键双击", "<Double-Button-3>"), ("按下某键", "<Key>"), ("放开某键", "<KeyRelease>"),
    ("获得焦点", "<FocusIn>"), ("失去焦点", "<FocusOut>"), ("尺寸被改变", "<Configure>"),
    ("鼠标进入组件", "<Enter>"), ("鼠标离开组件", "<Leave>"), ("鼠标在组件上移动", "<Motion>"),
    ("鼠标滚轮被滚动", "<MouseWheel>"), ("值被改变", None),
]
# Handlers that print at once, with what they print for the fake event below.
IMMEDIATE_OUTPUT = {
    1: "被鼠标左键按下", 2: "被鼠标左键放开", 5: "被鼠标右键放开", 7: "按下的按键名：a|38",
    8: "放开的按键名：a|38", 9: "组件获得了焦点", 10: "组件失去了焦点", 11: "组件尺寸被改变|新宽度：5|新高度：6",
    12: "鼠标进入组件", 13: "鼠标离开组件", 14: "鼠标在组件上移动|3,4", 15: "滚轮向前滚了|120", 16: "值被改变",
}


class FakeEvent:
    keysym, keycode, width, height, x, y, delta = "a", 38, 5, 6, 3, 4, 120


class Failures:
    def __init__(self, design_name):
        self.design_name = design_name
        self.messages = []

    def expect(self, condition, what):
        if not condition:
            self.messages.append(f"{self.design_name}: {what}")

    def equal(self, actual, expected, what):
        self.expect(actual == expected, f"{what}: got {actual!r}, expected {expected!r}")


def is_deleted(component):
    """A component is deleted, or in an older file not visible."""
    return component.get("deleted", not component.get("visible", True))


def ticked(flags):
    return [row for row, flag in enumerate(flags) if flag == 1]


def component_flags(component):
    """The seventeen rows: the file's sixteen, then the value-changed row of a kind that has it."""
    flags = list(component.get("events", [0] * 16))
    changed = component.get("valueChanged") == 1 and component["kind"] in VALUE_CHANGED
    return flags + [1 if changed else 0]


def container_of(components, component):
    """The live container the component lies in, as a number, or None for the window."""
    parent = component.get("parent", 0)
    number = components.index(component) + 1
    if parent == number or not 1 <= parent <= len(components):
        return None
    container = components[parent - 1]
    if is_deleted(container) or container["kind"] not in CONTAINERS:
        return None
    return parent


def master_of(components, component):
    """The container the program makes the widget in, or None for the window: a
    chain of containers that never reaches the window is a ring, which no order
    could create parent first."""
    container = container_of(components, component)
    at, depth = container, 0
    while at is not None:
        depth += 1
        if depth > len(components) + 1:
            return None
        at = container_of(components, components[at - 1])
    return container


def client_origin(components, component):
    """Where the component's own coordinates start on the window's client area."""
    x = y = 0
    at = master_of(components, component)
    while at is not None:
        container = components[at - 1]
        x, y = x + container.get("left", 0), y + container.get("top", 0)
        at = master_of(components, container)
    return x, y


def python_text(text):
    """What the generated literal reads back as: a CR LF pair becomes LF."""
    return text.replace("\r\n", "\n")


def check_place(f, widget, expected, what, in_container=False):
    info = widget.place_info()
    actual = tuple(int(info[key]) for key in ("x", "y", "width", "height"))
    f.equal(actual, expected, f"{what} place")
    f.equal(info["bordermode"], "outside" if in_container else "inside", f"{what} bordermode")


def check_handlers(f, app, name, flags):
    for row in ticked(flags):
        suffix = EVENTS[row][0]
        method = getattr(app, f"{name}_{suffix}", None)
        f.expect(callable(method), f"{name}: no handler {name}_{suffix}")
        if row in (0, 3, 4, 6):
            f.expect(callable(getattr(app, f"{name}_{suffix}_线程", None)), f"{name}: no thread method for row {row}")
        if row in IMMEDIATE_OUTPUT and callable(method):
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                method(FakeEvent())
                if row == 16:  # a spin box's command passes nothing, a scale's the value
                    method()
                    method("5")
            times = 3 if row == 16 else 1
            f.equal(out.getvalue(), (IMMEDIATE_OUTPUT[row] + "\n") * times, f"{name}_{suffix} output")
        if row in (3, 6):
            thread_method = getattr(app, f"{name}_{suffix}_线程")
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                thread_method()
            f.equal(out.getvalue(), suffix + "\n", f"{name}_{suffix}_线程 output")


def check_bindings(f, widget, flags, name, click_bound, value_sequence=None):
    expected = {EVENTS[row][1] for row in ticked(flags) if EVENTS[row][1]}
    if click_bound and 0 in ticked(flags):
        expected.add("<ButtonRelease-1>")
    if value_sequence and 16 in ticked(flags):
        expected.add(value_sequence)
    f.equal(set(widget.bind()), expected, f"{name} bound sequences")


def check_font(f, widget, component, name):
    family, size = widget.tk.splitlist(widget.cget("font"))
    f.equal((family, int(size)), (component.get("fontName", "微软雅黑"), component.get("fontSize", 9)), f"{name} font")


def check_scroll_bars(f, app, widget, name, bars, box, in_container):
    """A list box or a text area with its bars over the bottom and right edges."""
    x, y, w, h = box
    horizontal, vertical = bars in ("横", "纵横"), bars in ("纵", "纵横")
    check_place(f, widget, (x, y, w - 18 if vertical else w, h - 18 if horizontal else h), name, in_container)
    for present, suffix, expected in ((horizontal, "横", (x, y + h - 18, w, 18)),
                                       (vertical, "纵", (x + w - 18, y, 18, h))):
        bar = getattr(app, f"{name}_滚动条_{suffix}", None)
        f.expect((bar is not None) == present, f"{name}: scroll bar {suffix} presence")
        if bar is not None:
            f.equal(bar.winfo_class(), "Scrollbar", f"{name}_滚动条_{suffix} class")
            f.expect(bar.master is widget.master, f"{name}_滚动条_{suffix} master")
            check_place(f, bar, expected, f"{name}_滚动条_{suffix}", in_container)


def check_later_kind(f, app, widget, component, record, name, caption, box, flags, in_container):
    """The kinds after the first five: containers, item lists, ranges, canvases."""
    kind = component["kind"]
    disabled = record["disabled"] == "真" if "disabled" in record else False
    state = "disabled" if disabled else "normal"
    orient = "vertical" if record.get("orientation") == "纵" else "horizontal"
    tk_class = {"框架": "Frame", "分组框": "Labelframe", "列表框": "Listbox", "组合框": "TCombobox",
                "微调框": "Spinbox", "滑块": "Scale", "进度条": "TProgressbar", "画布": "Canvas"}[kind]
    f.equal(widget.winfo_class(), tk_class, f"{name} class")
    if kind == "框架":
        relief = {"凹": "sunken", "凸": "raised", "槽": "groove", "脊": "ridge"}.get(record["relief"], "flat")
        f.equal(str(widget.cget("relief")), relief, f"{name} relief")
        f.equal(int(widget.cget("borderwidth")), 0 if relief == "flat" else 2, f"{name} border width")
    elif kind == "分组框":
        f.equal(widget.cget("text"), caption, f"{name} title")
    elif kind == "列表框":
        f.equal(widget.get(0, tk.END), tuple(python_text(item) for item in record["items"]), f"{name} items")
        f.equal(str(widget.cget("selectmode")), "extended" if record["multiple"] == "真" else "browse",
                f"{name} select mode")
        f.equal(str(widget.cget("state")), state, f"{name} state")
    elif kind == "组合框":
        f.equal(getattr(app, f"{name}_内容").get(), caption, f"{name} content")
        f.equal(widget.get(), caption, f"{name} shown content")
        f.equal(tuple(widget.tk.splitlist(widget.cget("values"))), tuple(python_text(i) for i in record["items"]),
                f"{name} items")
        read_only = record["readonly"] == "真"
        f.equal(str(widget.cget("state")), "disabled" if disabled else "readonly" if read_only else "normal",
                f"{name} state")
    elif kind == "微调框":
        low, high = record["minimum"], max(record["minimum"], record["maximum"])
        f.equal((float(widget.cget("from")), float(widget.cget("to")), float(widget.cget("increment"))),
                (float(low), float(high), float(record["step"])), f"{name} range")
        f.equal(str(widget.cget("state")), state, f"{name} state")
    elif kind == "滑块":
        f.equal(widget.cget("label"), caption, f"{name} title")
        f.equal((float(widget.cget("from")), float(widget.cget("to"))),
                (float(record["minimum"]), float(record["maximum"])), f"{name} range")
        f.equal(str(widget.cget("orient")), orient, f"{name} orientation")
        f.equal(str(widget.cget("state")).replace("active", "normal"), state, f"{name} state")
    elif kind == "进度条":
        f.equal((float(widget.cget("maximum")), float(widget.cget("value"))),
                (float(record["maximum"]), float(record["value"])), f"{name} range")
        f.equal(str(widget.cget("orient")), orient, f"{name} orientation")
    elif kind == "画布":
        f.equal(widget.cget("background"), record["background"], f"{name} background")
    if kind in ("微调框", "滑块"):
        f.equal(bool(widget.cget("command")), 16 in ticked(flags), f"{name} command option")
    if kind == "列表框":
        check_scroll_bars(f, app, widget, name, record["scrollBars"], box, in_container)
    else:
        check_place(f, widget, box, name, in_container)
    check_bindings(f, widget, flags, name, click_bound=True, value_sequence=VALUE_CHANGED.get(kind))


def check_component(f, root, app, components, component, names, radio_var):
    kind = component["kind"]
    record = dict(RECORD_DEFAULTS[kind])
    record.update({k: v for k, v in component.items() if k in RECORD_DEFAULTS[kind] or k in ("alignment", "checked")})
    name = names[components.index(component)]
    caption = python_text(component.get("caption", TEMPLATES[kind][0]))
    x, y = component.get("left", 0), component.get("top", 0)
    w = component.get("width", TEMPLATES[kind][1])
    h = component.get("height", TEMPLATES[kind][2])
    flags = component_flags(component)
    disabled = component.get("disabled") == "真"
    widget = getattr(app, name, None)
    if is_deleted(component):
        f.expect(widget is None, f"{name}: a deleted component was generated")
        return
    if widget is None:
        f.expect(False, f"{name}: missing from the program")
        return
    master = master_of(components, component)
    in_container = master is not None
    f.expect(widget.master is (getattr(app, names[master - 1], None) if in_container else root), f"{name} master")

    if kind == "标签":
        f.equal(widget.winfo_class(), "Label", f"{name} class")
        f.equal(getattr(app, f"{name}_标题").get(), caption, f"{name} caption")
        anchor = {"居中": "center", "右对齐": "e"}.get(component.get("alignment"), "w")
        f.equal(str(widget.cget("anchor")), anchor, f"{name} anchor")
        check_place(f, widget, (x, y, w, h), name, in_container)
        check_bindings(f, widget, flags, name, click_bound=True)
    elif kind == "编辑框":
        bars = component.get("scrollBars", "无")
        multiline = component.get("multiline") == "真" or bars in ("纵", "横", "纵横")
        read_only = component.get("inputMode") == "只读方式"
        if multiline:
            f.equal(widget.winfo_class(), "Text", f"{name} class")
            f.equal(widget.get("1.0", "end-1c"), caption, f"{name} content")
            f.equal(str(widget.cget("state")), "disabled" if disabled or read_only else "normal", f"{name} state")
            check_scroll_bars(f, app, widget, name, bars, (x, y, w, h), in_container)
        else:
            f.equal(widget.winfo_class(), "Entry", f"{name} class")
            f.equal(getattr(app, f"{name}_内容").get(), caption, f"{name} content")
            f.equal(widget.get(), caption, f"{name} shown content")
            state = "disabled" if disabled else "readonly" if read_only else "normal"
            f.equal(str(widget.cget("state")), state, f"{name} state")
            f.equal(widget.cget("show"), "*" if component.get("inputMode") == "密码输入" else "", f"{name} show")
            justify = {"居中": "center", "右对齐": "right"}.get(component.get("alignment"), "left")
            f.equal(str(widget.cget("justify")), justify, f"{name} justify")
            check_place(f, widget, (x, y, w, h), name, in_container)
        check_bindings(f, widget, flags, name, click_bound=True)
    elif kind in ("按钮", "单选框", "复选框"):
        tk_class = {"按钮": "Button", "单选框": "Radiobutton", "复选框": "Checkbutton"}[kind]
        f.equal(widget.winfo_class(), tk_class, f"{name} class")
        f.equal(getattr(app, f"{name}_标题").get(), caption, f"{name} caption")
        # The pointer may rest on the button, which Tk then draws active.
        state = str(widget.cget("state")).replace("active", "normal")
        f.equal(state, "disabled" if disabled else "normal", f"{name} state")
        f.equal(bool(widget.cget("command")), 0 in ticked(flags), f"{name} command option")
        shift = 0 if kind == "按钮" else 13
        check_place(f, widget, (x - shift, y, w, h), name, in_container)
        check_bindings(f, widget, flags, name, click_bound=False)
        checked = component.get("checked") == "真"
        if kind == "复选框":
            f.equal(getattr(app, f"{name}_是否选中").get(), 1 if checked else 0, f"{name} tick")
        if kind == "单选框":
            f.equal(widget.cget("value"), name, f"{name} value")
            if checked:
                f.equal(root.globalgetvar(str(radio_var)), name, f"{name} selected")
    else:
        check_later_kind(f, app, widget, component, record, name, caption, (x, y, w, h), flags, in_container)
    if kind not in NO_FONT:
        check_font(f, widget, component, name)
    check_handlers(f, app, name, flags)

    # Where the widget lies on the window's client area, to the pixel: its
    # bounds moved by every container it lies in.
    shift = 13 if kind in ("单选框", "复选框") else 0
    origin = client_origin(components, component)
    f.equal((widget.winfo_rootx() - root.winfo_rootx(), widget.winfo_rooty() - root.winfo_rooty()),
            (origin[0] + x - shift, origin[1] + y), f"{name} position on the client area")


# No NUL: Tcl cuts strings at it, whatever Python held.
TEXT_ALPHABET = ["a", "Z", "0", " ", "'", '"', "\\", "\r\n", "\n", "\r", "\t", "\x01", "\x1f", "\x7f",
                 "#", "%", "{", "}", "[", "$", "标", "签", "é", "\u2028", "\U0001F600"]


def random_text(rng):
    return "".join(rng.choice(TEXT_ALPHABET) for _ in range(rng.randint(0, 12)))


def random_design(rng):
    """A design with every kind of awkward text, geometry and tick the format allows."""
    def flags():
        return [rng.choice([0, 0, 0, 1, 1, 2, -1]) for _ in range(16)]

    window = {"caption": random_text(rng), "outerWidth": rng.randint(120, 900), "outerHeight": rng.randint(60, 700),
              "left": rng.randint(-2**31, 2**31 - 1), "top": rng.randint(-50, 900),
              "resizable": rng.choice(["真", "假", "x"]), "events": flags()}
    components = []
    component_count = rng.randint(0, 14)
    for index in range(component_count):
        component = {"kind": rng.choice(list(TEMPLATES)), "caption": random_text(rng), "events": flags(),
                     "left": rng.randint(-20, 400), "top": rng.randint(-20, 300),
                     "width": rng.randint(1, 200), "height": rng.randint(1, 120),
                     "fontName": rng.choice(["微软雅黑", "Noto Sans CJK SC", "O'Brien \\ Sans"]),
                     "fontSize": rng.randint(6, 20), "alignment": rng.choice(["左对齐", "居中", "右对齐", "?"]),
                     "inputMode": rng.choice(["正常输入", "密码输入", "只读方式"]),
                     "multiline": rng.choice(["真", "假"]), "scrollBars": rng.choice(["无", "纵", "横", "纵横", "斜"]),
                     "disabled": rng.choice(["真", "假"]), "checked": rng.choice(["真", "假"])}
        # Deleted as the tool writes it, or as an older file said it.
        if rng.random() < 0.5:
            component["deleted"] = rng.random() < 0.15
        else:
            component["visible"] = rng.random() > 0.15
        if rng.random() < 0.3:
            component["name"] = f"自定_{index}"
        # Later kinds' fields, with words outside the vocabulary now and then;
        # any kind may lie in any component, a later one, itself or a ring.
        component.update({"items": [random_text(rng) for _ in range(rng.randint(0, 4))],
                          "minimum": rng.randint(-50, 50), "maximum": rng.randint(-50, 150),
                          "step": rng.randint(0, 5), "value": rng.randint(-10, 120),
                          "orientation": rng.choice(["横", "纵", "斜"]),
                          "relief": rng.choice(["平", "凹", "凸", "槽", "脊", "?"]),
                          "readonly": rng.choice(["真", "假"]), "multiple": rng.choice(["真", "假", "x"]),
                          "background": rng.choice(["white", "#12ab3C", "red", "LightSteelBlue"]),
                          "valueChanged": rng.choice([0, 1, 1, 2])})
        components.append(component)
    # Values the reader refuses have no program: items without control
    # characters, a spin box's range upwards, the value-changed row 0 or 1.
    for component in components:
        component["items"] = ["".join(ch for ch in item if ord(ch) >= 0x20 and not 0x7f <= ord(ch) <= 0x9f
                                      and ch not in "\u2028\u2029")
                              for item in component["items"]]
        if component["kind"] == "微调框" and component["minimum"] > component["maximum"]:
            component["minimum"], component["maximum"] = component["maximum"], component["minimum"]
        component["valueChanged"] = min(component["valueChanged"], 1)
    # Any component may lie in any container, a later one too, but never in
    # itself or a ring, and nothing live in a deleted container.
    containers = [number for number, c in enumerate(components, start=1) if c["kind"] in CONTAINERS]

    def is_deleted(c):
        return c.get("deleted", False) or not c.get("visible", True)

    def ancestors(number):
        seen = []
        while number and number not in seen:
            seen.append(number)
            number = components[number - 1].get("parent", 0)
        return seen

    for number, component in enumerate(components, start=1):
        if containers and rng.random() < 0.7:
            parent = rng.choice(containers)
            if parent != number and number not in ancestors(parent):
                component["parent"] = parent
    for component in components:
        parent = component.get("parent", 0)
        if parent and is_deleted(components[parent - 1]) and not is_deleted(component):
            component["parent"] = 0
    # At most one radio button selected: the sheet keeps a single one checked.
    radios = [c for c in components if c["kind"] == "单选框"]
    for radio in radios[1:]:
        radio["checked"] = "假"
    design = {"format": 2, "window": window, "components": components}
    return design


def check_design(generator, path, design=None):
    if design is None:
        with open(path, encoding="utf-8") as file:
            design = json.load(file)
    f = Failures(path)
    program = subprocess.run([generator], input=json.dumps(design).encode(), capture_output=True, check=True).stdout
    namespace = {"__name__": "quillform_generated"}
    exec(compile(program.decode("utf-8"), path, "exec"), namespace)

    window = design.get("window", {})
    root = tk.Tk()
    try:
        # Handlers of real events (Configure, Enter, FocusIn) print while the window comes up.
        with contextlib.redirect_stdout(io.StringIO()):
            app = namespace["Quillform"](root)
            root.update()
        cw, ch = window.get("outerWidth", 347) - 7, window.get("outerHeight", 250) - 30
        f.equal(root.title(), python_text(window.get("caption", "Quillform_DesignWindow")), "window title")
        f.equal((root.winfo_width(), root.winfo_height()), (cw, ch), "window size")
        resizable = window.get("resizable") == "真"
        f.equal(root.resizable(), (resizable, resizable), "window resizable")
        window_name = window.get("name", "启动窗口")
        f.expect(getattr(app, window_name, None) is root, "window attribute")
        window_flags = list(window.get("events", [0] * 16))
        window_flags[0] = 0
        check_bindings(f, root, window_flags, window_name, click_bound=False)
        check_handlers(f, app, window_name, window_flags)
        f.expect(callable(getattr(app, "信息框", None)), "message-box method")

        ordinals, names = {}, []
        components = design.get("components", [])
        for component in components:
            ordinals[component["kind"]] = ordinals.get(component["kind"], 0) + 1
            names.append(component.get("name", f"{component['kind']}{ordinals[component['kind']]}"))
        radio_var = getattr(app, "单选框选中变量", None)
        has_radio = any(c["kind"] == "单选框" and not is_deleted(c) for c in components)
        f.expect((radio_var is not None) == has_radio, "radio group variable presence")
        uses_ttk = any(c["kind"] in ("组合框", "进度条") and not is_deleted(c) for c in components)
        f.expect(("ttk" in namespace) == uses_ttk, "ttk imported exactly when a combo box or progress bar is shown")
        for component in components:
            check_component(f, root, app, components, component, names, radio_var)
    finally:
        root.destroy()
    return f.messages


def main():
    generator, designs = sys.argv[1], sys.argv[2:]
    random_count = 0
    if designs[:1] == ["--random"]:
        random_count, designs = int(designs[1]), designs[2:]
    failures = []
    for path in designs:
        messages = check_design(generator, path)
        print(f"{'ok  ' if not messages else 'FAIL'} {path}")
        failures += messages
    seed = int(os.environ.get("QUILLFORM_SEED", "20261211"))
    rng = random.Random(seed)
    for index in range(random_count):
        design = random_design(rng)
        name = f"random design {index} (seed {seed})"
        messages = check_design(generator, name, design)
        if messages:
            print(f"FAIL {name}: {json.dumps(design, ensure_ascii=True)}")
        failures += messages
    designs += [f"random design {index}" for index in range(random_count)]
    for message in failures:
        print(message)
    print(f"{len(designs) - len({m.split(':')[0] for m in failures})} passed, "
          f"{len({m.split(':')[0] for m in failures})} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
