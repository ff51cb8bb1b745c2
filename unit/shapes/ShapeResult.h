#pragma once
// How a shape member reports a refused call. A refused call changes nothing
// in the shape, so callers may ignore the result where the input cannot be
// out of range (positions on the canvas).

enum class ShapeResult {
    Ok,
    OutOfRange,  // a vertex index outside 0 .. PointCount() - 1, too few coordinates
    Overflow,    // a coordinate would leave the model's range
};
