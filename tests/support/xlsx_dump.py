#!/usr/bin/env python3
"""Prints what openpyxl, a reader independent of ours, finds in an .xlsx workbook, as
JSON: the sheet names in tab order, the active sheet, and per sheet every cell that
has a value or a fill (value, type, fill, bold, font colour, rotation, borders) and the
width of every column given one."""
import json
import sys

import openpyxl


def colour(c):
    if c is None or c.type != "rgb":
        return None
    return c.rgb


def cell_info(cell):
    b = cell.border
    return {
        "v": cell.value,
        "t": cell.data_type,
        "fill": colour(cell.fill.fgColor) if cell.fill.fill_type == "solid" else None,
        "bold": bool(cell.font.b),
        "color": colour(cell.font.color),
        "rot": cell.alignment.textRotation or 0,
        "borders": [b.left.style, b.right.style, b.top.style, b.bottom.style],
    }


def main(path):
    wb = openpyxl.load_workbook(path)
    out = {"sheets": wb.sheetnames, "active": wb.sheetnames.index(wb.active.title), "cells": {}, "widths": {},
           "max_row": {}}
    for ws in wb.worksheets:
        cells = {}
        for row in ws.iter_rows():
            for cell in row:
                if cell.value is not None or cell.fill.fill_type == "solid":
                    cells[cell.coordinate] = cell_info(cell)
        out["cells"][ws.title] = cells
        out["widths"][ws.title] = {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth}
        out["max_row"][ws.title] = ws.max_row
    json.dump(out, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1])
