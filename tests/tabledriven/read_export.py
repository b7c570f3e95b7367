"""Has an independent reader open the spreadsheet that QFormExportTest.WritesTheWorkbookAndASpreadsheetFile wrote."""

import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
assert book.sheetnames == ["Sheet1"], book.sheetnames
rows = [[cell.value for cell in row] for row in book["Sheet1"].iter_rows()]
assert rows == [["Member", "Len"], ["Bolt-20", "20 mm"], ["Bolt-30", "35 mm"]], rows
