import type { SkinVariant } from "../../../host";

type Point = [x: number, y: number];

/** The front of one part of the body: where it stands in the figure, and where its layers lie in the skin. */
interface Front {
  at: Point;
  size: Point;
  layers: Point[];
  /** A skin of 64×32 has one arm and one leg, and the other side is its mirror image. */
  mirrorOf?: Point;
}

// biome-ignore format: a table
const frontsOf = (arm: number): Front[] => [
  { at: [4, 0],       size: [8, 8],    layers: [[8, 8], [40, 8]] },
  { at: [4, 8],       size: [8, 12],   layers: [[20, 20], [20, 36]] },
  { at: [4 - arm, 8], size: [arm, 12], layers: [[44, 20], [44, 36]] },
  { at: [12, 8],      size: [arm, 12], layers: [[36, 52], [52, 52]], mirrorOf: [44, 20] },
  { at: [4, 20],      size: [4, 12],   layers: [[4, 20], [4, 36]] },
  { at: [8, 20],      size: [4, 12],   layers: [[20, 52], [4, 52]], mirrorOf: [4, 20] },
];

/** Draws the figure from the front, one canvas pixel for each pixel of the skin. */
export async function drawFlatSkin(canvas: HTMLCanvasElement, source: string, variant: SkinVariant) {
  const skin = Object.assign(new Image(), { src: source });
  await skin.decode();
  const pen = Object.assign(canvas, { width: 16, height: 32 }).getContext("2d");

  for (const { at, size, layers, mirrorOf } of frontsOf(variant === "slim" ? 3 : 4)) {
    const mirrored = mirrorOf && skin.height < skin.width;
    pen?.setTransform(mirrored ? -1 : 1, 0, 0, 1, at[0] + (mirrored ? size[0] : 0), at[1]);
    for (const layer of mirrored ? [mirrorOf] : layers)
      pen?.drawImage(skin, ...layer, ...size, 0, 0, ...size);
  }
}
