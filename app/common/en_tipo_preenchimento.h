#pragma once

// Ways to fill in a new soil analysis, in the order the entry-mode sheet offers them.
enum class EnTipoPreenchimento { camera, galeria, arquivo, manual };
