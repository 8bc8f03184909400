#include "engine/canvas/RawImage.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/FieldList.h"

void RawImage::ListFields(FieldList& fields)
{
    Graphic::ListFields(fields);
    fields.Add("_texture", _texture);
    fields.Add("_uvRect", _uvRect);
}

void RawImage::FillMesh(Mesh& mesh)
{
    // A texture that is gone leaves a gap, which is less startling than a white block.
    if (_texture || _texture.Id() == ObjectId{})
        mesh.AddQuad(GetNode().Rect(), GetColor(), _uvRect);
}

bool RawImage::IsOpaque() const
{
    return GetColor().a >= 1 && !GetMaterial() && (!_texture || _texture->IsOpaque());
}
