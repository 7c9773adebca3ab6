#pragma once
// The rules of a turn in words, as the document's settings make them: how a turn is graded and
// when the course moves on by itself. The first-start card tells them.
#include <string>

#include "core/train/finger_names.h"

namespace zav {

class CZAVTypeDoc;

// "Un turno sin errores es «Bien»; con hasta 2 errores, «Regular»; con más, «Mal»."
std::string GradesText(int okThreshold, const Translate& translate = {});
// "Después de 2 turnos seguidos «Bien», el tutor pasa al ejercicio siguiente."
std::string AdvanceText(const CZAVTypeDoc& doc, const Translate& translate = {});

}  // namespace zav
