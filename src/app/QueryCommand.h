#pragma once
// The command-line queries, for terminals and scripts; they run without a
// window (and without a display):
//   zuwubi --query 国中                 readings, codes, roots and search address
//   zuwubi --strip 国 --output a.png    the component strip as the window paints it
//                                        (of one character; none is written for
//                                        a character without a split)
//   zuwubi --code 中国人民 人民          each phrase's dictionary and rule codes
// With --json, --query and --code print one JSON object a line for each
// character or phrase (see analysis/AnswerJson.h).
// Exit status: 0 when every character was found, 1 when one was not ("无"),
// 2 for wrong arguments or an output file that could not be written (it is
// then not left half written), 3 when a data file is missing or damaged (each
// such file is named on stderr; the answer comes from what loaded). Text from
// the data files is printed with its control characters replaced.

class QString;

namespace zu {

class CommandContext;
struct ProgramData;

// The program's data for a command; each data file that is missing or damaged
// is named on stderr, and status is then kExitMissingData (else kExitAllFound).
ProgramData loadProgramData(int &status);
// The names of the root sheet's cells, compiled in beside the sheet.
QString rootSheetLegend();

int RunQueryCommand(const CommandContext &context);
int RunStripCommand(const CommandContext &context);
// --code: the phrase codes (see analysis/PhraseCodes.h).
int RunPhraseCodeCommand(const CommandContext &context);

} // namespace zu
