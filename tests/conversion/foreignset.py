"""Writes a data set anew with python3-dbf, as an older program left it: foreignset.py FROM_FOLDER TO_FOLDER"""
import pathlib
import sys

import dbf
import dbfread


def declared(field):
    size = {"C": f"({field.length})", "N": f"({field.length},{field.decimal_count})"}.get(field.type, "")
    return f"{field.name} {field.type}{size}"


source, target = map(pathlib.Path, sys.argv[1:])
target.mkdir()
for path in source.glob("*.dbf"):
    rows = dbfread.DBF(path)
    table = dbf.Table(str(target / path.name), list(map(declared, rows.fields)), dbf_type="vfp", codepage="cp1250")
    table.open(dbf.READ_WRITE)
    for row in rows:
        table.append(tuple(row.values()))
    table.close()

for name in ["kesz.cdx", "nyom.cdx", "csopfej.cdx", "fokszam.cdx", "mfokszam.cdx", "ertsz.cdx",
             "lodmira.dbc", "lodmira.dct", "lodmira.dcx"]:
    (target / name).write_bytes(bytes(range(256)) * 12)
for path in list(target.iterdir()):
    path.rename(path.with_name(path.name.upper()))
