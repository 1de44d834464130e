#pragma once

#include "LoadState.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>

namespace stavell {

// Whether a line holds the section header, letter case ignored.
bool isSectionHeader(QByteArrayView line);

// aircraft.cfg as it is held in memory: its lines as bytes without their line ends
// (CR LF or LF), the length of its first [WEIGHT_AND_BALANCE] section, and, when it has
// none, an empty line and the header appended so that a save adds the section at the end.
CfgBuffer readCfgBuffer(const QByteArray& fileData);

// The comment's description of the cabin, from the class seat counts.
QString configurationText(const StationLayout& layout);

// Whether every weight the section writes is a finite single: the load's, the allowable
// fuel as last evaluated and their total.
bool sectionFiguresFinite(const LoadState& st);

// The lines written after the header in place of the old section.
QList<QByteArray> generatedSection(const LoadState& st, const QString& typeKey, const QDate& date);

// Rows as a file holds them, each with CR LF.
QByteArray sectionText(const QList<QByteArray>& rows);

// The whole file: every held line with CR LF, the old section replaced by `section`.
QByteArray cfgFileText(const CfgBuffer& cfg, const QList<QByteArray>& section);

// The same text as pieces to be written one after another, `section` being the rows'
// text: where every line of the held file ends in CR LF, its own bytes around the
// section are pieces as they are, so a long file is not copied again; otherwise
// `scratch` gets the whole text. Views into cfg, section and scratch.
QList<QByteArrayView> cfgFilePieces(const CfgBuffer& cfg, const QByteArray& section, QByteArray* scratch);

} // namespace stavell
