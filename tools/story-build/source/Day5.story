// The turning point: the climb of the Sleeping Tower and the lighting of the circle.

== 1901 the climb begins
X 10h @night #bgm3C02
S 2 @morning | ossel. we're starting
B 8 | There are two ways up. A stair inside, broken in places. And a ledge that winds around the outside.
S 6 | i vote inside. brannoc votes outside because it's "more heroic"
?
 a 1902 | Take the stairs inside. | take the stairs, ~ inside
 b 2801 | Take the outside ledge. | take the ledge

== 1902 the inner stair
S 4 @signoff | climbing now. text you from the stairs
S 20m | counting steps. 412. 413
B 8 | Some steps are missing. We jump those. Sillo jumps them well. I jump them loudly.
S 10m | 1,000 steps. i'm stopping counting. my legs are jelly. my legs are a jelly made of legs
-> 1905

== 2801 the outer ledge
B 20m | The wind is very strong up here. I am holding on to the wall with both hands.
S 6 | the whole valley is below us. it's all grey. all of it except one little dot of colour
S 5 | that's wendle's ford. that's mossa and pim and everyone
?
 a 2802 | Don't look down. | don't look down, ~ look at the wall
 b 2803 | Look at it. Remember it. | look at it, ~ that's why you're climbing

== 2802 not looking down
B 8 | I am looking at the wall. The wall is very interesting. The wall and I are close friends now.
S 5 | he's hugging the wall
-> 1905

== 2803 looking
S 8 | i looked. it's so small. one dot of colour in all that grey
B 8 | It is why we are climbing. Thank you for reminding us.
-> 1905

// the boot the river took on the third day
== 1905 the climb so far
if b>0 1903 1906

== 1903 one boot
S 6 | brannoc's climbing in one boot and one sock. the river still has the other one
B 8 | The stone is cold and the sock is wet. I am slow. I told Sillo to go on without me. She did not.
S 5 @signoff | we're going to take it slow. text you from the next landing
S 40m | ok. we made it. slowly
-> 1906

== 1906 the murals
S 5 @signoff | sitting down for a second. then more stairs. text you from higher up
B 30m | A landing. Halfway, I think. The walls are painted.
S 8 | it's the first people. lighting the lantern. there are three of them in every picture
B 9 | One holds the flame. One holds a spear. And the third is only a circle, drawn in gold, with lines coming out of it like rays.
S 5 | ossel that's the app icon. that's YOUR icon
?
 a 1907 | Who was the first voice? | who was the first voice?
 b 1908 | Keep climbing. | keep climbing, ~ you can look later

== 1907 the first voice
B 9 | There is writing under it. Wren taught me a little. It says: "the one who answers, from beyond the edge of the world".
S 6 | so they had an ossel too. a long time ago. someone like you
-> 1911

== 1908 climbing on
S 6 | climbing. brannoc took a photo of the wall with his eyes. that's what he said
B 5 | I did. I will remember it.
-> 1911

== 1911 the hush below
B 6 @signoff | We climb on. I will write when we reach the next landing.
X 20m #bgm3B23
S 2 | ossel the stairs are shaking
X 1 #fx3000
B 6 | It is coming up behind us. The hush. Filling the tower from the bottom, like water.
S 4 | what do we do
? default=1912 wait=20 prompt=1
 a 1912 | Keep going up! | UP, ~ keep going up!
 b 1914 | Block the stairs! | block the stairs behind you!

== 1912 up
X 1 #fx0000
S 20 | we're running. up. up up up
B 6 | It is slower than us. For now.
-> 1915

== 1914 blocking the stairs
B 8 | I pushed a statue across the stair. A knight with a lantern. I apologised to him first.
X 1 #fx0000
S 6 | it's slowing it down. it has to seep around it
-> 1915

== 1915 Nib leads
S 2m | NIB
S 7 | nib's here. it's running ahead of us and looking back. like "come ON"
B 8 | It knows the way. It has been here before, I think. Long before us.
?
 a 1916 | Follow Nib. | follow nib
 b 1917 | Follow the runes. | follow the runes on the walls

== 1916 following Nib
S 8 | following the void. a sentence i never thought i'd type
B 6 | It found a hidden door. It is very pleased with itself.
-> 1922

== 1917 following the runes
B 8 | The runes on the walls glow when I pass them. They are the same as yours. They lead up.
S 6 | nib's following us for once. it looks offended
-> 1922

== 1922 the door of the lantern room
S 10m | we're at the top. there's one more door
B 8 | It has three marks on it. A flame. A spear. And the circle.
S 6 | the circle one is glowing. it's waiting for you, ossel
?
 a 3502 | Send them all the runes. | send all of it, ~ everything I've got
 b 3503 | Tell them what the runes mean. | tell them what they mean, ~ say it together

== 3502 all the runes
#+7
S 5 | ok. send it
R 3 | Ves ilir ossel. Ves ilir tamar.
R 3 | Tamar ves onn. Onn ves ilir.
-> 1923

== 3503 the meaning
B 9 | Wren taught me the words. Ilir is light. Tamar is strength. Onn is home. Ves is "I am" or "we are".
S 8 | "i am the light, i am the strength, we are home". that's the sentence with the hole
S 5 | the hole is you. ossel. you're the missing word
-> 1923

== 1923 the lantern
X 1 #bgm3C12
B 8 | The door has opened. The lantern is in the middle of the room. It is cold and enormous and dark.
S 12 #pic10
S | this is it. the lantern
S 6 | the phone's burning in my hand. not hot. bright
R 3 | Ossel.
X 1 #fx3302
R 2 | Ossel ves ilir.
X 1 #fx6602
R 2 | Ossel ves tamar. Ossel ves onn.
X 1 #fx9902
X 3 #cut1
S 6 | ossel?
S 5 | ossel we can see you
B 8 | Not you. Your words. They are in the air, written in light, all around us.
-> 3331

cutscene 1
1 #bgm1C01 | the circle wakes
19 #bgm2C02 | the inner ring lights
19 #bgm3C03 | the centre ring lights
19 #bgm1C23 | the outer ring lights and the world turns over
