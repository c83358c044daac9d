#pragma once
// The station's 8-bit code page (Windows-1252, the Western code page of the stations' Windows):
// label files are written in it, so their bytes are read back as its characters when a label
// file is printed as text on a page.
#include <QByteArray>
#include <QString>

// Every byte has a character: the five bytes that Windows-1252 leaves undefined keep the control
// character of the same number, as the station's own conversion does, so nothing is lost.
QString textoDaPaginaCodigo(const QByteArray &bytes);
