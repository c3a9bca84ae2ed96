#pragma once
// The command-line queries, for terminals and scripts; they run without a
// window (and without a display):
//   zuwubi --query 国中                 readings, codes, roots and search address
//   zuwubi --strip 国 --output a.png    the component strip as the window paints it
// Exit status: 0 when every character was found, 1 when one was not ("无"),
// 2 for wrong arguments or a file that cannot be written.

namespace zu {

// Whether the arguments ask for a query instead of the window.
bool IsQueryCommand(int argc, char **argv);

int RunQueryCommand(int argc, char **argv);

} // namespace zu
