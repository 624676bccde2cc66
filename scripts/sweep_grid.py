"""The sweep's grid: parameters and their values, fields of the balance file, sweep.csv's rows."""
import copy


def _number(text):
    text = text.strip()
    try:
        return int(text)
    except ValueError:
        pass
    try:
        return float(text)
    except ValueError:
        raise ValueError(f"{text!r} is not a number") from None


def _tidy(x):
    """A grid value as a designer would write it: 0.1 + 0.2 steps give 0.3, not 0.30000000000000004."""
    rounded = float(f"{x:.12g}")
    return int(rounded) if rounded.is_integer() and abs(rounded) < 2**53 else rounded


def parse_param(text):
    """NAME=FROM:TO:STEPS (STEPS values, both ends included) or NAME=a,b,c."""
    name, sep, values = text.partition("=")
    name = name.strip()
    if not sep or not name or not values.strip():
        raise ValueError(f"--param {text!r}: write NAME=FROM:TO:STEPS or NAME=a,b,c")
    if ":" in values:
        parts = values.split(":")
        if len(parts) != 3:
            raise ValueError(f"--param {text!r}: a range is FROM:TO:STEPS")
        start, stop = _number(parts[0]), _number(parts[1])
        try:
            steps = int(parts[2])
        except ValueError:
            raise ValueError(f"--param {text!r}: STEPS must be a whole number") from None
        if steps < 1:
            raise ValueError(f"--param {text!r}: STEPS must be at least 1")
        if steps == 1:
            return name, [_tidy(start)]
        return name, [_tidy(start + (stop - start) * i / (steps - 1)) for i in range(steps)]
    items = [v for v in values.split(",")]
    if any(not v.strip() for v in items):
        raise ValueError(f"--param {text!r}: an empty value in the list")
    return name, [_number(v) for v in items]


def set_field(balance, path, value):
    """A copy of the balance file with the field at the dotted path set. Its kind is kept: a
    coin amount written as text stays text; a whole-number field takes only whole numbers."""
    out = copy.deepcopy(balance)
    node = out
    keys = path.split(".")
    for i, key in enumerate(keys):
        last = i == len(keys) - 1
        if isinstance(node, list):
            try:
                index = int(key)
            except ValueError:
                raise KeyError(f"--param {path}: {'.'.join(keys[:i])} is a list; {key!r} is no index") from None
            if not 0 <= index < len(node):
                raise KeyError(f"--param {path}: {'.'.join(keys[:i])} has {len(node)} entries, no {index}")
            key = index
        elif not isinstance(node, dict) or key not in node:
            raise KeyError(f"--param {path}: the balance file has no field {'.'.join(keys[:i + 1])!r}")
        if last:
            old = node[key]
            if isinstance(old, bool) or isinstance(old, (dict, list)):
                raise ValueError(f"--param {path}: the field is not a number")
            if isinstance(old, str):
                node[key] = str(value)
            elif isinstance(old, int) and not isinstance(value, int):
                raise ValueError(f"--param {path}: the field takes whole numbers, not {value}")
            else:
                node[key] = value
        else:
            node = node[key]
    return out


def sweep_rows(names, points, runs, bots):
    """sweep.csv: a header, then one row per point, bot and measure, in grid order."""
    header = ["point", *names, "bot", "measure", "value", "players", "reached", "p10", "median", "p90"]
    order = {bot: i for i, bot in enumerate(bots)}
    table = [header]
    for p, bot, summary in sorted(runs, key=lambda r: (r[0], order[r[1]])):
        values, _ = points[p]
        for row in summary:
            if row["bot"] != bot:
                continue
            table.append([str(p), *[str(v) for v in values], bot, row["measure"], row["value"], row["players"],
                          row["reached"], row["p10"], row["median"], row["p90"]])
    return table
