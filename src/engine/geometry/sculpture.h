#pragma once

#include <optional>

#include "engine/geometry/field.h"
#include "engine/geometry/finish.h"

/// Soft shapes such as hands, faces and food, made by blending fields one after another.
/// `blend` is about the width of the fillet, in metres; a negative one stands for the sculpture's own.
class Sculpture {
public:
    explicit Sculpture(const Finish& finish = {}, float blend = 0) : _finishes{finish}, _blend(blend) {}

    Sculpture& Add(Field field, float blend = -1);
    Sculpture& Add(Field field, const Finish& finish, float blend = -1);
    /// Takes it away.
    Sculpture& Carve(Field field, float blend = -1);
    /// Takes it away and gives the hollow a finish of its own.
    Sculpture& Carve(Field field, const Finish& finish, float blend = -1);
    /// Keeps only what lies inside it.
    Sculpture& Intersect(Field field, float blend = -1);
    /// Changes the finish inside it, and not the shape.
    Sculpture& Stain(Field field, const Finish& finish);

    float Distance(Vector3 point) const;

    /// A closed mesh of about `triangles` at most, with crisp borders between finishes. The longest side is sampled
    /// in `resolution` cells, and a feature thinner than two of them is lost.
    Mesh Meshed(int triangles = 1500, int resolution = 48) const;

private:
    enum class Operation { Add, Carve, Intersect, Stain };

    struct Stroke {
        Operation operation;
        Field field;
        float blend;
        /// Its place in `_finishes`.
        std::optional<int> finish;

        float AppliedTo(float solid, float own) const;
    };

    Sculpture& Record(Operation operation, Field field, float blend, const Finish* finish);
    Bounds ComputeBounds() const;
    int FinishAt(Vector3 point) const;
    Mesh SplitByFinish(const Mesh& mesh) const;

    std::vector<Stroke> _strokes;
    std::vector<Finish> _finishes;
    float _blend;
};
