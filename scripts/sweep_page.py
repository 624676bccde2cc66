"""sweep.html: each measure against each parameter, the median as a line inside its 10-90
percentile band, one series per bot (and per value of the other parameters). One file, no
script and no request: it opens anywhere."""
import html
import math

COLOURS = ["#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e", "#17becf", "#8c564b", "#e377c2"]
WIDTH, HEIGHT, LEFT, RIGHT, TOP, BOTTOM = 620, 260, 60, 200, 30, 40


def _shown(measure, value):
    """Not every level: every fifth, the first and the coin and box measures."""
    if not value.isdigit():
        return True
    n = int(value)
    return n == 1 or n % 5 == 0


def _float(text):
    try:
        x = float(text)
        return x if math.isfinite(x) else None
    except ValueError:
        return None


def _chart(title, xname, series):
    xs = [x for s in series for x, *_ in s["points"]]
    ys = [y for s in series for _, lo, mid, hi in s["points"] for y in (lo, mid, hi) if y is not None]
    if not xs or not ys:
        return ""
    x0, x1 = min(xs), max(xs)
    y0, y1 = min(0.0, min(ys)), max(ys)
    if x1 == x0:
        x0, x1 = x0 - 1, x1 + 1
    if y1 == y0:
        y1 = y0 + 1
    plot_w, plot_h = WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM

    def px(x):
        return LEFT + (x - x0) / (x1 - x0) * plot_w

    def py(y):
        return TOP + plot_h - (y - y0) / (y1 - y0) * plot_h

    out = [f'<svg width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}" role="img">',
           f'<text x="{LEFT}" y="18" font-weight="bold">{html.escape(title)}</text>',
           f'<rect x="{LEFT}" y="{TOP}" width="{plot_w}" height="{plot_h}" fill="none" stroke="#999"/>']
    for i in range(5):
        yv = y0 + (y1 - y0) * i / 4
        out.append(f'<text x="{LEFT - 6}" y="{py(yv) + 4:.1f}" text-anchor="end" font-size="11">{yv:.3g}</text>')
    for xv in sorted(set(xs)):
        out.append(f'<text x="{px(xv):.1f}" y="{TOP + plot_h + 16}" text-anchor="middle" font-size="11">{xv:g}</text>')
    out.append(f'<text x="{LEFT + plot_w / 2}" y="{HEIGHT - 6}" text-anchor="middle" font-size="12">'
               f'{html.escape(xname)}</text>')
    for i, s in enumerate(series):
        colour = COLOURS[i % len(COLOURS)]
        pts = sorted(p for p in s["points"] if p[2] is not None)
        band = [p for p in pts if p[1] is not None and p[3] is not None]
        if len(band) > 1:
            poly = [f"{px(x):.1f},{py(hi):.1f}" for x, _, _, hi in band] + \
                   [f"{px(x):.1f},{py(lo):.1f}" for x, lo, _, _ in reversed(band)]
            out.append(f'<polygon points="{" ".join(poly)}" fill="{colour}" fill-opacity="0.15" stroke="none"/>')
        if pts:
            line = " ".join(f"{px(x):.1f},{py(mid):.1f}" for x, _, mid, _ in pts)
            out.append(f'<polyline points="{line}" fill="none" stroke="{colour}" stroke-width="2"/>')
            for x, _, mid, _ in pts:
                out.append(f'<circle cx="{px(x):.1f}" cy="{py(mid):.1f}" r="3" fill="{colour}"/>')
        ly = TOP + 14 + 16 * i
        out.append(f'<rect x="{WIDTH - RIGHT + 12}" y="{ly - 9}" width="10" height="10" fill="{colour}"/>')
        out.append(f'<text x="{WIDTH - RIGHT + 28}" y="{ly}" font-size="12">{html.escape(s["label"])}</text>')
    out.append("</svg>")
    return "\n".join(out)


def render(names, table):
    header, rows = table[0], table[1:]
    col = {name: i for i, name in enumerate(header)}
    measures = []
    for r in rows:
        key = (r[col["measure"]], r[col["value"]])
        if key not in measures and _shown(*key):
            measures.append(key)
    parts = ["<!doctype html>", '<html lang="en"><head><meta charset="utf-8"><title>Spinyard balance sweep</title>',
             "<style>body{font-family:sans-serif;margin:24px}svg{display:block;margin:8px 0 24px}</style>",
             "</head><body>", "<h1>Balance sweep</h1>",
             f"<p>{len(rows)} rows of sweep.csv; each chart: the median (line) and the 10th to 90th percentile "
             "(band) over each run's players. A point without a median is one fewer than half its players "
             "reached.</p>"]
    if not names:
        parts.append("<p>No parameter was swept: see sweep.csv.</p>")
    for name in names:
        parts.append(f"<h2>{html.escape(name)}</h2>")
        others = [n for n in names if n != name]
        for measure, value in measures:
            series = {}
            for r in rows:
                if (r[col["measure"]], r[col["value"]]) != (measure, value):
                    continue
                x = _float(r[col[name]])
                if x is None:
                    continue
                label = r[col["bot"]] + "".join(f", {o}={r[col[o]]}" for o in others)
                series.setdefault(label, []).append(
                    (x, _float(r[col["p10"]]), _float(r[col["median"]]), _float(r[col["p90"]])))
            chart = _chart(f"{measure} {value}", name, [{"label": k, "points": v} for k, v in series.items()])
            if chart:
                parts.append(chart)
    parts.append("</body></html>\n")
    return "\n".join(parts)
