#pragma once
// The command-line queries, for terminals and scripts; they run without a
// window (and without a display):
//   zuwubi --query 国中                 readings, codes, roots and search address
//   zuwubi --strip 国 --output a.png    the component strip as the window paints it
// Exit status: 0 when every character was found, 1 when one was not ("无"),
// 2 for wrong arguments or a file that cannot be written.

namespace zu {

class CommandContext;

int RunQueryCommand(const CommandContext &context);
int RunStripCommand(const CommandContext &context);

} // namespace zu
