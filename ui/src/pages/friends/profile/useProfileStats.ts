import { useEffect, useEffectEvent } from "react";
import { earnedAchievements } from "../../../catalogues/achievements";
import { clips, type Instance, type SocialProfile, type SocialUser, social } from "../../../host";
import { isRecord, useLatestOnly, useStore } from "../../../runtime";

/** The same text for the same figures, in whatever order their keys come back from the server. */
const fingerprint = ({ stats, achievements }: SocialProfile) =>
  JSON.stringify([stats, achievements], (_, value) =>
    isRecord(value)
      ? Object.fromEntries(Object.entries(value).sort(([a], [b]) => a.localeCompare(b)))
      : value,
  );

/**
 * What was last sent for each player, kept across visits to the page: a server that stores the figures in a
 * form of its own would otherwise be sent them for ever, and a profile read before the last upload answered
 * would be sent them again.
 */
const lastSent = new Map<string, string>();

async function measure(instances: Instance[], friends: number): Promise<SocialProfile> {
  const [saved, pvp] = await Promise.all([clips.list(), social.pvpStats()]);
  const playtimeSecs = instances.reduce((sum, instance) => sum + instance.playtimeSecs, 0);
  const stats = { playtimeSecs, instances: instances.length, clips: saved.length, friends, pvp };
  return { stats, achievements: earnedAchievements(stats) };
}

/**
 * Keeps the statistics and achievements of the player's profile current. When anything cannot be read,
 * nothing is sent: zeros would wipe out what the server has.
 */
export function useProfileStats(
  me: SocialUser | undefined,
  friendCount: number | undefined,
  onSaved: (me: SocialUser) => void,
) {
  const instances = useStore((state) => (state.ready && !state.instancesError ? state.instances : undefined));
  const begin = useLatestOnly();

  const update = useEffectEvent(async ({ uuid, profile }: SocialUser, friends: number) => {
    if (!instances) return;
    const isCurrent = begin();
    const figures = await measure(instances, friends);
    if (!isCurrent() || [fingerprint(profile), lastSent.get(uuid)].includes(fingerprint(figures))) return;
    lastSent.set(uuid, fingerprint(figures));
    const saved = await social.saveProfile({ ...profile, ...figures }).catch((error: unknown) => {
      lastSent.delete(uuid);
      throw error;
    });
    if (isCurrent()) onSaved(saved);
  });

  // The list is read again after every game, but only its length calls for new figures.
  const instanceCount = instances?.length;
  useEffect(() => {
    if (me && instanceCount !== undefined && friendCount !== undefined)
      update(me, friendCount).catch(() => {});
  }, [me, instanceCount, friendCount]);
}
