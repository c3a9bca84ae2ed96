#pragma once
// zuwubi --progress: the course map of the learner's progress file (each
// lesson, its state and mastery) and the ten weakest items, for a backup
// script or a curious learner, without the window. The file is opened read
// only and never changed; a missing file prints a new learner's map. Exit
// status 0, or 3 when a data file is missing or damaged or the progress file
// cannot be read (said on stderr; the map then shows what could be read).

namespace zu {

class CommandContext;

int RunProgressCommand(const CommandContext &context);

} // namespace zu
