/*
 * Builds a template that, when run on a stage object, decodes a map record into tile layers, gives
 * each layer a child object with a Tilemap, and then adds two positioned markers if the record has
 * fortresses.
 */
#include "MapStage.h"

#include "battlefield/GRIVMapCodec.h"
#include "battlefield/MapLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tilemap/Tilemap.h"

namespace orv::mapgen {

Template MapStageOf(const GRIVClassicProperties& record) {
  // The record is captured by value, so the template keeps its own copy and can be run after the
  // caller's record is gone.
  return {"Stage", [record](GameObject& stage) {
            const MapLayers layers = MapLayers::Decode(record);
            // In the battlefield's order of layers.
            for (MapLayers::Layer layer : {MapLayers::Snow, MapLayers::Brick, MapLayers::BrickEagle,
                                           MapLayers::Water, MapLayers::Steel, MapLayers::Forest}) {
              GameObject& child = stage.engine().CreateObject(std::string(MapLayers::NameOf(layer)), &stage);
              auto& tiles = child.AddComponent<Tilemap>();
              // Four cells of 0.15 cover one of 0.3, so a brick layer has a finer grid and the
              // loops below take their bounds from the layer.
              const float size = MapLayers::IsBrickLayer(layer) ? 0.15f : 0.3f;
              tiles.SetCellSize({size, size});
              const CellBounds& bounds = MapLayers::BoundsOf(layer);
              tiles.SetBounds(bounds);
              for (int y = bounds.yMin; y <= bounds.yMax; ++y) {
                for (int x = bounds.xMin; x <= bounds.xMax; ++x) {
                  const int id = layers.At(layer, x, y);
                  // Empty cells get no tile, so the cast never sees kEmpty.
                  if (id != MapLayers::kEmpty) tiles.SetTile({x, y}, static_cast<std::uint32_t>(id));
                }
              }
            }
            if (!record.IsForterss) return;
            stage.engine()
                .CreateObject(std::string(GRIVMapCodec::kForterssOne), &stage)
                .transform()
                .SetPosition({record.PositionEnemyOne.x, record.PositionEnemyOne.y, 0});
            stage.engine()
                .CreateObject(std::string(GRIVMapCodec::kForterssTwo), &stage)
                .transform()
                .SetPosition({record.PositionEnemyTwo.x, record.PositionEnemyTwo.y, 0});
          }};
}

}  // namespace orv::mapgen
