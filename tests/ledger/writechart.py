"""Writes a bookkeeping program's chart with python3-dbf: writechart.py TABLE KIND CODE_PAGE"""
import sys

import dbf

path, kind, code_page = sys.argv[1:]
table = dbf.Table(path, "egyenleg N(9,0); fokszam C(10); foknev C(150); konyvel C(1)", dbf_type=kind, codepage=code_page)
table.open(dbf.READ_WRITE)
for row in [("381", "Árvíztűrő tükörfúrógép ŐŰ", "1"), ("99", "törölt", "1"), ("1234567890", "x" * 150, "I"),
            ("", "szám nélkül", "2"), ("381", "másodszor", "")]:
    table.append((0, *row))
dbf.delete(table[1])
table.close()
