"""Independent readers and writers of xBase tables, for format_test.cpp.

judge.py read TABLE                    prints the rows as python3-dbfread sees them
judge.py write TABLE KIND CODE_PAGE    makes a table with python3-dbf
"""
import datetime
import sys

import dbf
import dbfread


def read(path):
    table = dbfread.DBF(path)
    print(hex(table.header.dbversion), table.encoding, table.header.numrecords)
    print(*(f"{field.name}:{field.type}{field.length}.{field.decimal_count}" for field in table.fields))
    for row in table:
        print(*map(repr, row.values()))


def write(path, kind, code_page):
    columns = "nev C(30); ar N(9,2); kesz L; nap D; szov M"
    unused = {"db3": "", "fp": "kep G; ", "vfp": "egesz I; ido T; penz Y; valos B; "}[kind]
    table = dbf.Table(path, unused + columns, dbf_type=kind, codepage=code_page)
    table.open(dbf.READ_WRITE)
    table.append({"nev": "Árvíztűrő tükörfúrógép", "ar": -1234.5, "kesz": True,
                  "nap": datetime.date(2024, 2, 29), "szov": "ŐŰ §\r\n" * 200})
    table.append({"nev": "törölt", "szov": "törölt"})
    table.append()
    table.append({"szov": "utolsó"})
    dbf.delete(table[1])
    table.close()


{"read": read, "write": write}[sys.argv[1]](*sys.argv[2:])
