/*
 * Keeps the two world corners that the camera clamp reads, refreshing them on waking, on a new
 * size and when LateUpdate finds a changed placement matrix.
 */
#include "village_ui/CameraBoundScript.h"

#include <glm/vec4.hpp>

void CameraBoundScript::Awake() { _UpdateBoundPositions(); }

void CameraBoundScript::setBound(const BoundRect& bound) {
    _Bound = bound;
    _UpdateBoundPositions();
}

void CameraBoundScript::_UpdateBoundPositions() {
    _placement = transform().localToWorldMatrix();
    // The zero w leaves out the matrix's translation, which `position` already supplies below.
    const glm::vec3 offset(_placement * glm::vec4(-_Bound.width / 2.0f, _Bound.height / 2.0f, 0.0f, 0.0f));
    const glm::vec3 position = transform().position();
    CameraClampTopLeftPosition = position + offset;
    CameraClampBottomRightPosition = position - offset;
}

void CameraBoundScript::LateUpdate() {
    if (transform().localToWorldMatrix() != _placement) _UpdateBoundPositions();
}
