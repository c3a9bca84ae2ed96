#pragma once
// zuwubi --write 国 --output 国.svg: the character written out stroke by
// stroke as an animated SVG that a browser plays (see writing/WritingSvg.h).
// Exit status as for the queries: 1 when the character has no strokes, 2 for
// wrong arguments or an output file that cannot be written, 3 when strokes.dat
// is missing or damaged.

namespace zu {

class CommandContext;

int RunWriteCommand(const CommandContext &context);

} // namespace zu
